/*
 * Builds on Dialogue's choices and random draws to give questions their variants. insist turns off
 * going back, followup adds random answers on top of it, and untilaccepted repeats a whole
 * dialogue.
 */
#include "stage1/prompts.h"

#include "core/screens/edge.h"

namespace stargen::stage1 {

void showmenu(Screen& screen, std::initializer_list<std::string_view> lines, std::string_view prompt) {
    screen.clear();
    screen.lines(lines);
    screen.line();
    screen.write(prompt);
}

void promptat(Screen& screen, int column, int row, int last, std::string_view prompt) {
    blankrow(screen, row, column, last);
    screen.writeat(column, row, prompt);
}

int insist(Dialogue& ask, Question question, const Show& show) {
    question.onback = OnBack::AskAgain;
    return ask.choose(question, show).value_or(question.low);
}

int followup(Dialogue& ask, Question question, const Show& show) {
    if (ask.atrandom()) return drawanswer(ask, question);
    question.drawagain = DrawAgain::Always;
    return insist(ask, question, show);
}

int drawanswer(Dialogue& ask, const Question& question) {
    do {
        // accepts must allow at least one number from low to high, or the loop does not end.
        ask.randomnumber(question.low, question.high);
    } while (question.accepts && !question.accepts(ask.numbergot));
    return ask.numbergot;
}

void untilaccepted(Character& c, Dialogue& ask, void (*dialogue)(Character&, Dialogue&),
                   bool (*review)(const Character&, Dialogue&)) {
    const Character start = c;
    // Restoring the copy keeps a rejected round's score changes from adding up with the next.
    for (dialogue(c, ask); !review(c, ask); dialogue(c, ask)) c = start;
}

}  // namespace stargen::stage1
