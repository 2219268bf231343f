// Every question goes through the dialogue. At a number prompt the user may answer "x" to go back, "?" for a random
// answer, "??" for random answers to the end of the phase, and "???" for random answers to the end of the character.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/base/dice.h"
#include "core/screens/screen.h"
#include "platform/clock.h"

namespace stargen {

enum class Reply { Yes, No, Back, Other };

// What "x" does at a number prompt.
enum class OnBack { Leave, AskAgain };

// Which refused random answers are drawn again at once, a dot for each, instead of the question being shown again.
enum class DrawAgain { Never, AfterQuestionMark, Always };

struct Question {
    // The numbers that are accepted, and that a random answer is drawn from.
    int low, high;
    // A further condition on those numbers. It must change nothing, since it is also used to look ahead.
    std::function<bool(int)> accepts;
    // The number that leaves the menu. It is accepted even outside the range, and is the random answer when nothing
    // else can be chosen.
    std::optional<int> exit;
    OnBack onback = OnBack::Leave;
    DrawAgain drawagain = DrawAgain::Never;
    // The lowest and the highest random answer, where they are not `low` and `high`.
    std::optional<std::pair<int, int>> draws;
};

// Puts a question on the screen, ending with its prompt. It runs again after every refused answer.
using Show = std::function<void()>;

class Dialogue : public Screen {
public:
    Dialogue(Console& console, Dice& dice, Clock& clock) : Screen(console), dice(dice), clock_(clock) {}

    // Asks until the answer is acceptable. There is no result after "x", which leaves `goback` set, or after a random
    // answer when nothing can be chosen and there is no exit, which does not.
    std::optional<int> choose(const Question& question, const Show& show);
    // Asks until the answer is a number in the range; "x" only asks again.
    int number(int low, int high, const Show& show);
    // Asks until the answer is yes or no; "?" and "???" answer it.
    bool confirm(const Show& show);
    // The same for a question that only the keyboard answers.
    bool confirmtyped(const Show& show);

    // One answer each, for the prompts that fit none of the loops above. They test no range.
    void getnumber(int low, int high);
    void parsenumber();
    void randomnumber(int low, int high);
    Reply yesno();
    Reply typedyesno();
    // A line straight from the keyboard. The end of the input is error 100.
    std::string readline();
    // A text answer, or nothing when the answer is "?", which asks for a random one.
    std::optional<std::string> readtext();
    // The prompt of a screen that goes on, and the line that answers it unless every answer is drawn.
    void presstocontinue();

    // Whether number prompts are answering themselves.
    bool automatic() const { return autophase || autoall; }
    // Whether the last number was drawn rather than typed.
    bool atrandom() const { return automatic() || workline == "?"; }

    void clear() override;
    void moveto(int column, int row) override;

    void waitforkey() { console().waitforkey(); }
    void pause(std::chrono::milliseconds time);
    // Forgets the last character's answers and random modes.
    void reset();

    Dice& dice;
    std::string workline;  // the last answer; a "?" stays here until the next one
    int numbergot = 0;
    bool gotnumber = false;
    bool goback = false;
    bool autophase = false;
    bool autoall = false;

private:
    void puttext(std::string_view text) override;
    void endline() override;
    // A line from the keyboard as an answer, in which a character that has no place in the code page matches nothing.
    std::string readanswer();
    Reply reply() const;
    // Shows a question. Asked again with no row left below it, a question that goes on where the cursor is starts a
    // clear screen instead; one that moves the cursor or clears the screen itself is shown as it is.
    void ask(const Show& show, bool again);
    bool askuntilanswered(const Show& show, const std::function<Reply()>& read);

    Clock& clock_;
    // A typed answer ends its line; one that is drawn leaves the cursor behind its prompt, and what follows it on that
    // row goes on to the next where it has no room.
    bool drawnanswer_ = false;
    // Set while a question asked again on the last row has written nothing yet.
    bool clearfirst_ = false;
};

}  // namespace stargen
