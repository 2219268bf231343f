// The shapes of question that recur in this program.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

inline constexpr std::string_view enterchoice = "Enter your choice: ";

// A cleared screen with these lines, an empty line and the prompt.
void showmenu(Screen& screen, std::initializer_list<std::string_view> lines, std::string_view prompt = enterchoice);

// Writes a prompt over what is left of its last answer, up to the column `last`.
void promptat(Screen& screen, int column, int row, int last, std::string_view prompt);

// Asks a question that has no go-back and always has an acceptable answer.
int insist(Dialogue& ask, Question question, const Show& show);

// The same, except that a "?" given to the question before answers this one too, unseen, as the random modes do.
int followup(Dialogue& ask, Question question, const Show& show);

// Draws until the answer is acceptable, with a dot for each draw.
int drawanswer(Dialogue& ask, const Question& question);

// Runs a dialogue, each time from the same character, until its review is accepted.
void untilaccepted(Character& c, Dialogue& ask, void (*dialogue)(Character&, Dialogue&),
                   bool (*review)(const Character&, Dialogue&));

// Asks for an entry of a list that is numbered by its codes.
template <Code C>
C choosecode(Dialogue& ask, auto offered, const Show& show) {
    const auto accepts = [&](int answer) { return offered(codeof<C>(answer)); };
    return codeof<C>(insist(ask, {.low = 1, .high = number(lastcode(C{})), .accepts = accepts}, show));
}

template <Code C>
C chooseanycode(Dialogue& ask, const Show& show) {
    return codeof<C>(ask.number(1, number(lastcode(C{})), show));
}

// " 7. Name"
template <Code C>
std::string numbered(C code, std::string_view name) {
    return concat(padded(number(code)), ". ", name);
}

}  // namespace stargen::stage1
