/*
 * Asks about height, weight, age and appearance on successive rows under the summary, then about
 * unicorn status. A question blanks its own row and those below it before it is written. The
 * measures share askmeasure, which repeats question and prompt until the number fits or the user
 * declines. Height comes before weight, so weightrange sees the new height.
 */
#include "stage3/finish/details.h"

#include "core/screens/edge.h"
#include "stage3/finish/appearance.h"
#include "stage3/finish/weight.h"

namespace stargen::stage3 {
namespace {

constexpr int lowestfirstrow = 20;

void blankfrom(Screen& screen, int row) {
    for (int below = row; below <= screen.lastrow(); ++below) blankrow(screen, below);
    screen.moveto(1, row);
}

bool wantschange(Dialogue& ask, int row, std::string_view question) {
    return ask.confirm([&] {
        blankfrom(ask, row);
        ask.write(question);
    });
}

// Unlike any other answer, a Centaur's weight has four digits.
std::optional<int> readmeasure(Dialogue& ask, int low, int high) {
    ask.getnumber(low, std::max(low, high));
    ask.goback = false;
    // Four digits are read from the typed text and not from getnumber, so "1250" is 1250 and
    // "0150" is 150, still subject to the range.
    const bool fourdigits =
        ask.workline.size() == 4 && ask.workline.find_first_not_of("0123456789") == std::string::npos;
    if (!ask.gotnumber && !fourdigits) return std::nullopt;
    const int answer = fourdigits ? std::stoi(ask.workline) : ask.numbergot;
    return between(answer, low, high) ? std::optional(answer) : std::nullopt;
}

struct Measure {
    std::string_view question;
    int column;  // of the prompt, on the next row
    std::string_view prompt;
    int low, high;
};

// A bad number leads back to the question. Nothing if the user wants no change.
std::optional<int> askmeasure(Dialogue& ask, int row, const Measure& measure) {
    while (wantschange(ask, row, measure.question)) {
        ask.writeat(measure.column, row + 1, measure.prompt, '(', measure.low, '-', measure.high, "): ");
        if (const auto answer = readmeasure(ask, measure.low, measure.high)) return answer;
    }
    return std::nullopt;
}

void changeheight(Character& c, Dialogue& ask, int row) {
    const Measure inches{"Change height? (Y/N) ", 1, "  Enter new height in inches ", c.heightlower, c.heightupper};
    c.height = askmeasure(ask, row, inches).value_or(c.height);
}

void changeweight(Character& c, Dialogue& ask, int row) {
    const auto range = weightrange(c);
    if (c.athleteweights || !range) return;
    const Measure pounds{"Change weight? (Y/N) ", 3, "Enter new weight in pounds", range->low, range->high};
    if (const auto weight = askmeasure(ask, row, pounds)) {
        c.weight = *weight;
        // Records that the user gave this weight, since the summary before naming calls
        // figureweight again.
        c.weightgiven = true;
    }
}

void changeage(Character& c, Dialogue& ask, int row) {
    if (c.age <= 0) return;
    const Measure years{"Change age? (Y/N) ", 1, "Enter new age: ", c.baseage, c.maxage};
    c.age = askmeasure(ask, row, years).value_or(c.age);
}

void changeappearance(Character& c, Dialogue& ask, int row) {
    if (c.appearanceflag || iscampaignrace(c.race)) return;
    if (wantschange(ask, row, "Change appearance? (Y/N) ")) chooseappearance(c, ask);
}

// A woman has the benefit of the doubt, and a man has not.
void askunicornstatus(Character& c, Dialogue& ask, int row) {
    blankfrom(ask, row);
    ask.write("Unicorn status? (Y/N) ");
    Reply reply = ask.yesno();
    if (ask.workline.empty()) {
        ask.write("  Has ", c.sex == sexcode::NoSex ? "it" : heshe[c.sex], " always been single? (Y/N) ");
        reply = ask.yesno();
    }
    // An unclear reply thus gives false for a man and true for a woman, while a character with no
    // sex keeps the status it had.
    if (c.sex == sexcode::Male) c.unicornstatus = reply == Reply::Yes;
    if (c.sex == sexcode::Female) c.unicornstatus = reply != Reply::No;
}

}  // namespace

void changedetails(Character& c, Dialogue& ask) {
    // Read before the questions move the cursor. From row 12 they take rows 12 to 15; from row 23
    // they move up to 20, so that the fourth still fits on row 23.
    const int startrow = std::min(ask.row(), lowestfirstrow);
    if (c.race != racecode::RogueModron) {
        changeheight(c, ask, startrow);
        changeweight(c, ask, startrow + 1);
        changeage(c, ask, startrow + 2);
        changeappearance(c, ask, startrow + 3);
    }
    // With an accepted description the screen is cleared and the unicorn question moves to row 1;
    // otherwise it takes the row where the height question stood.
    if (c.appearanceflag) ask.clear();
    if (c.askunicorn) askunicornstatus(c, ask, c.appearanceflag ? 1 : startrow);
}

}  // namespace stargen::stage3
