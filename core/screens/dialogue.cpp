/*
 * Puts questions to the user and turns typed or random answers into numbers, yes or no, or text.
 * choose and the yes-or-no loops show the question through ask, take one answer, and repeat until
 * it will do. A number is left in numbergot and counts only while gotnumber is set. Output passes
 * through puttext and endline, where drawnanswer_ and clearfirst_ decide whether a new row or a
 * clear screen comes first.
 */
#include "core/screens/dialogue.h"

#include <algorithm>
#include <utility>

#include "core/screens/edge.h"
#include "platform/code_page.h"

namespace stargen {
namespace {

bool acceptable(const Question& question, int answer) {
    // The exit is tested first, so it passes outside the range and without a call to accepts. With
    // no exit set the comparison is false.
    if (answer == question.exit) return true;
    return between(answer, question.low, question.high) && (!question.accepts || question.accepts(answer));
}

bool anythingtodraw(const Question& question, int low, int high) {
    for (int answer = low; answer <= high; ++answer) {
        if (acceptable(question, answer)) return true;
    }
    return false;
}

}  // namespace

bool Dialogue::askuntilanswered(const Show& show, const std::function<Reply()>& read) {
    for (bool again = false;; again = true) {
        ask(show, again);
        const Reply reply = read();
        if (reply == Reply::Yes || reply == Reply::No) return reply == Reply::Yes;
    }
}

void Dialogue::ask(const Show& show, bool again) {
    clearfirst_ = again && rowsleft(*this) == 0;
    show();
    // Dropped even if show wrote nothing, or the next unrelated text would clear the screen.
    clearfirst_ = false;
}

std::optional<int> Dialogue::choose(const Question& question, const Show& show) {
    const auto [low, high] = question.draws.value_or(std::pair{question.low, question.high});
    for (bool again = false;; again = true) {
        ask(show, again);
        // max keeps the bounds in order for the dice when the range is empty, as with low 1 and
        // high 0.
        getnumber(low, std::max(low, high));
        if (goback && question.onback == OnBack::Leave) return std::nullopt;
        if (!gotnumber) continue;
        if (acceptable(question, numbergot)) return numbergot;
        if (!atrandom()) continue;
        // Looking ahead keeps a random mode from drawing for ever where nothing can be accepted.
        if (!anythingtodraw(question, low, high)) return question.exit;

        if (question.drawagain == DrawAgain::Always ||
            (question.drawagain == DrawAgain::AfterQuestionMark && !automatic())) {
            while (!acceptable(question, numbergot)) randomnumber(low, high);
            return numbergot;
        }
    }
}

int Dialogue::number(int low, int high, const Show& show) {
    checkrange(low, low, high);
    return choose({.low = low, .high = high, .onback = OnBack::AskAgain}, show).value_or(low);
}

bool Dialogue::confirm(const Show& show) {
    return askuntilanswered(show, [this] { return yesno(); });
}

bool Dialogue::confirmtyped(const Show& show) {
    return askuntilanswered(show, [this] { return typedyesno(); });
}

void Dialogue::getnumber(int low, int high) {
    gotnumber = goback = false;
    drawnanswer_ = automatic();
    workline = autophase ? "??" : autoall ? "???" : readanswer();
    if (workline == "??") autophase = true;
    if (workline == "???") autoall = true;
    if (!atrandom()) return parsenumber();
    numbergot = dice.between(low, high);
    gotnumber = true;
}

// A number is at most three characters long, with its sign.
void Dialogue::parsenumber() {
    gotnumber = false;
    goback = reply() == Reply::Back;
    // Three characters keep std::stoi far from overflow: "-12" gives -12, "1234" is refused. A
    // refusal leaves the old numbergot.
    if (goback || workline.empty() || workline.size() > 3) return;

    const bool negative = workline.starts_with('-');
    if (negative) workline.erase(0, 1);
    if (workline.starts_with('+')) workline.erase(0, 1);
    gotnumber = !workline.empty() && workline.find_first_not_of("0123456789") == workline.npos;
    if (gotnumber) numbergot = (negative ? -1 : 1) * std::stoi(workline);
}

void Dialogue::randomnumber(int low, int high) {
    numbergot = dice.between(low, high);
    gotnumber = true;
    drawnanswer_ = true;
    write('.');
}

Reply Dialogue::yesno() {
    // Only autoall answers here; under autophase the keyboard is still asked.
    drawnanswer_ = autoall;
    if (!autoall) workline = readanswer();
    if (autoall || workline == "?") workline = dice.random(2) == 1 ? "y" : "n";
    return reply();
}

Reply Dialogue::typedyesno() {
    workline = readanswer();
    return reply();
}

Reply Dialogue::reply() const {
    if (workline == "Y" || workline == "y") return Reply::Yes;
    if (workline == "N" || workline == "n") return Reply::No;
    return workline == "X" || workline == "x" ? Reply::Back : Reply::Other;
}

std::string Dialogue::readline() { return readtext().value_or("?"); }

// A character that has no place in the code page is a "?" in a text, and in an answer would be a random one.
std::optional<std::string> Dialogue::readtext() {
    std::string line = readanswer();
    if (line == "?") return std::nullopt;
    // Replaced after the test above, so a lone character outside the code page becomes the text
    // "?" and not a request for a random one.
    std::ranges::replace(line, foreignmark, '?');
    return line;
}

void Dialogue::presstocontinue() {
    write("Press \"Enter\" to continue....");
    if (!autoall) readline();
}

std::string Dialogue::readanswer() {
    drawnanswer_ = false;
    auto line = console().readline();
    if (!line) throw RuntimeError(errorcode::ReadPastEnd, "the keyboard", "The input ended before the last question.");
    return std::move(*line);
}

void Dialogue::clear() {
    drawnanswer_ = clearfirst_ = false;
    Screen::clear();
}

void Dialogue::moveto(int column, int row) {
    drawnanswer_ = clearfirst_ = false;
    Screen::moveto(column, row);
}

void Dialogue::puttext(std::string_view text) {
    if (clearfirst_) clear();
    if (!std::exchange(drawnanswer_, false)) return console().write(text);
    const std::string held(text);  // the text is in the writer's buffer, which a break uses too
    // After a break the text stands on a fresh row and the watch ends; without one it goes on for
    // the next piece.
    drawnanswer_ = !breakbefore(*this, held);
    console().write(held);
}

void Dialogue::endline() {
    // The clear takes the place of the line break, so the repeated question does not open with a
    // blank row.
    if (clearfirst_) return clear();
    drawnanswer_ = false;
    console().endline();
}

void Dialogue::pause(std::chrono::milliseconds time) {
    // What was written must be on the screen before the wait starts.
    console().flush();
    clock_.pause(time);
}

void Dialogue::reset() {
    workline.clear();
    numbergot = 0;
    gotnumber = goback = autophase = autoall = false;
}

}  // namespace stargen
