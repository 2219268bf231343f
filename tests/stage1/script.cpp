/*
 * Turns a list of answers into a player for the rig, builds a character from given scores, and
 * gathers scores or screens for comparison.
 */
#include "tests/stage1/script.h"

namespace stargen::test {
namespace {

std::string entrynumber(const Picture& screen, const std::string& name) {
    for (const std::string& row : screen.rows) {
        // The added blank lets a name match at the end of a row, and the blank after the name
        // keeps "Elf" from matching the start of a longer word.
        const std::string text = row + ' ';
        const std::size_t dot = text.find(". " + name + ' ');
        // In "   2. Art             20. Missions" the name Missions gives "20" and Art gives " 2",
        // which stoi reads as 2. Two characters, blanks or digits, must stand before the dot.
        if (dot != text.npos) return std::to_string(std::stoi(text.substr(dot - 2, 2)));
    }
    throw std::logic_error(name + " is not on this screen:\n" + screen.text());
}

}  // namespace

void script(Rig& rig, const Lines& answers) {
    // The lambda owns a copy of the answers and its place in them, so the caller's list need not
    // outlive this call.
    rig.player = [answers, next = std::size_t{0}](const Picture& screen) mutable {
        if (next == answers.size()) throw std::logic_error("no answer for this screen:\n" + screen.text());
        const std::string& answer = answers[next++];
        return answer.starts_with('@') ? entrynumber(screen, answer.substr(1)) : answer;
    };
}

Lines operator+(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Character rolled(const Scores& scores, racecode race) {
    Character c;
    c.dicemethod = dicecode::Typed;
    stage1::setscores(c, scores);
    c.race = c.racecopy = race;
    c.sex = sexcode::Male;
    return c;
}

std::vector<int> scorelist(const Character& c) {
    return {c.strength, c.dexterity, c.constitution, c.intelligence, c.wisdom, c.charisma};
}

std::string screensat(const Rig& rig, std::initializer_list<int> answers) {
    std::string text;
    for (const int answer : answers) text += rig.screens.at(answer).text() + repeated("-", 80) + '\n';
    return text;
}

}  // namespace stargen::test
