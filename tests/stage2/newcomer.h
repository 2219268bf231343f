#pragma once

#include <regex>

#include "core/rules/class_flags.h"
#include "core/rules/levels.h"
#include "core/rules/sub_abilities.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {

// A character as the first program hands it on: a combination has the flags of its parts, and no score is split yet.
inline Character newcomer(racecode race, classcode charclass) {
    using enum classcode;
    Character c = makecharacter(race, charclass);
    for (const classcode part : {Fighter, Cleric, Magician, Thief, Ranger, Bard, Illusionist, Psionicist, Runecaster}) {
        if (contains(builtinclassnames[charclass], builtinclassnames[part])) setclassflags(c, part);
    }
    c.isavenger = charclass == Avenger;
    c.iswarrior |= c.isavenger;
    c.isfighter = c.iswarrior && !c.isranger && !c.ispaladin;
    c.isthief = c.isrogue && !c.isbard;
    if (charclass == Chronomancer) c.chronokind = chronocode::StandardChronomancer;
    if (charclass == NonAdventurer) c.npcgrade = gradecode::Skilled;
    if (charclass == Undead) c.undeadhitdie = 8;
    c.ismagician = c.iswizard && c.specialty == schoolcode::NoSpecialty && !oneof(charclass, {Chronomancer, Arcanist});
    for (const auto half : subabilityscore) c.*half = 0;
    return c;
}

// The number in front of an entry of the menu on the screen; empty if it is not there.
inline std::string entrynumber(const Picture& screen, std::string_view name) {
    const std::string text = screen.text();
    for (auto at = text.find(name); at != text.npos; at = text.find(name, at + 1)) {
        const auto dot = text.find_last_not_of(" *", at - 1);
        if (at == 0 || dot == text.npos || text[dot] != '.') continue;
        const auto first = text.find_last_not_of("0123456789", dot - 1) + 1;
        return text.substr(first, dot - first);
    }
    return "";
}

// Answers in order. "@name" stands for the number of that entry, and each "Press Enter" is passed unasked.
inline void play(Rig& rig, std::deque<std::string> answers) {
    rig.player = [answers](const Picture& screen) mutable -> std::string {
        if (contains(screen.prompt, "Press \"Enter\"")) return "";
        if (answers.empty()) throw Hang("no answer left for:\n" + screen.text());
        std::string answer = answers.front();
        answers.pop_front();
        if (!answer.starts_with('@')) return answer;
        std::string entry = entrynumber(screen, answer.substr(1));
        if (entry.empty()) throw Hang(answer + " is not on:\n" + screen.text());
        return entry;
    };
}

// Customizes where it can and takes the first entry of every menu. Review number `refused` (counted in `reviews`) is
// answered with `refusal`, every other one is accepted.
inline void firstofeverything(Rig& rig, int& reviews, int refused = 0, const std::string& refusal = "n") {
    reviews = 0;
    rig.player = [&reviews, refused, refusal](const Picture& screen) -> std::string {
        const std::string& prompt = screen.prompt;
        const std::string text = screen.text();
        if (contains(prompt, "Press \"Enter\"")) return "";
        if (contains(prompt, "kay? (Y/N)")) return ++reviews == refused ? refusal : "y";
        if (contains(prompt, "(Y/N)")) return "y";
        if (const auto at = prompt.find("(\""); at != prompt.npos) {  // ("27" when done)
            return prompt.substr(at + 2, prompt.find('"', at + 2) - at - 2);
        }
        if (contains(prompt, "57 exits")) return "57";
        if (contains(prompt, "\"0\" to exit") && std::ranges::count(text, '[') < 16) return "0";  // a school is open
        if (contains(prompt, "EARN points")) return entrynumber(screen, "Done!");
        if (contains(text, "2. Customize") || contains(text, "2. Renegade")) return "2";
        std::smatch entry;
        return std::regex_search(text, entry, std::regex(R"((\d+)\. [A-Za-z])")) ? entry.str(1) : "1";
    };
}

}  // namespace stargen::test
