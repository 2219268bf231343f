/*
 * Turns a plain Strength of 18 into one with a percentile, or into 19 or 20. extrastrength checks
 * that one is due, and extraordinary picks the way by the dice method: points traded from other
 * abilities, a typed number, or a roll that the user accepts or refuses. All three hand back one
 * number on a scale that can run past 100, and extrastrength turns it into the stored fields.
 * Trading also lowers the donor scores in the character as it goes.
 */
#include "stage2/abilities/extraordinary_strength.h"

#include "core/screens/displays.h"

namespace stargen::stage2 {
namespace {

// Past 18/00 the percentile runs on, ten to a point: 110 is Strength 19 and 120 is Strength 20.
constexpr int nineteen = 110, twenty = 120;

bool mayreach19(const Character& c) { return c.racemoremuscles || c.classmoremuscles || c.strengthplus >= 1; }
// Whoever passes this test passes mayreach19 too, since a strengthplus of 2 satisfies both.
bool mayreach20(const Character& c) { return c.strengthplus == 2; }

std::string strengthtext(int percentile) {
    return percentile >= twenty ? "20" : percentile >= nineteen ? "19" : concat(18, percentiletext(percentile));
}

// An ability whose points can be given up for Strength.
struct Donor {
    std::string_view label;
    ShortInt Character::*score;
    // While this holds, the ability gives no points and its row on the screen stays blank.
    Condition needed;
};

constexpr Array<Donor, 1, 5> donors{
    {"1. Dexterity:    ", &Character::dexterity, WHEN(c.isrogue || c.isranger)},
    {"2. Constitution: ", &Character::constitution, WHEN(c.ismonk || c.isshaman || c.isranger)},
    {"3. Intelligence: ", &Character::intelligence, WHEN(c.iswizard || c.ismonk || c.isranger)},
    {"4. Wisdom:       ", &Character::wisdom, WHEN(c.isranger || c.ispaladin || c.ispriest)},
    {"5. Charisma:     ", &Character::charisma, WHEN(c.isdruid || c.iscrusader || c.isbard || c.ispaladin)},
};
constexpr int done = 6;
constexpr int lowestscore = 3;

int pointstogive(const Character& c, const Donor& donor, int percentile) {
    if (donor.needed(c)) return 0;
    const int most = mayreach20(c) ? 12 : mayreach19(c) ? 11 : 10;
    // The percentile divided by 10 is the number of points already paid: at 41 four are gone, so a
    // limit of 10 leaves 6, or fewer if the score would fall below 3.
    return std::min(c.*donor.score - lowestscore, most - percentile / 10);
}

void showpurchase(const Character& c, Screen& screen, int percentile, bool finished) {
    screen.clear();
    showheader(c, screen);
    screen.line("   ", "Strength", ':', strengthtext(percentile));
    screen.line();
    for (const Donor& donor : donors) {
        if (!donor.needed(c) && (finished || c.*donor.score > lowestscore)) {
            screen.write(donor.label, padded(c.*donor.score));
        }
        // The line is ended even when nothing was written, so the rows keep their places as donors
        // run out.
        screen.line();
    }
}

// 0 after an answer that cannot be used.
int howmanypoints(const Character& c, Dialogue& ask, int most) {
    constexpr std::string_view eleven = "Eleven total points will raise strength to 19...";
    const std::string prompt = concat("How many points (1-", most, ")? ");
    if (mayreach19(c)) ask.line(eleven);
    if (mayreach20(c)) ask.line("Twelve total points will raise strength to 20...");
    ask.write(prompt);
    ask.getnumber(1, most);
    // The answer is checked again here, so that tradescores can subtract the result without a test
    // of its own; 0 changes nothing there.
    return ask.gotnumber && between(ask.numbergot, 1, most) ? ask.numbergot : 0;
}

int tradescores(Character& c, Dialogue& ask) {
    int percentile = 1;
    while (percentile != 100) {
        const int choice = ask.number(1, done, [&] {
            showpurchase(c, ask, percentile, false);
            ask.line("6. DONE");
            ask.write("Build your extraordinary ", "Strength", " at the expense of... (1-6): ");
        });
        // This has to come before donors is indexed, as that array ends at 5.
        if (choice == done) break;
        const int most = pointstogive(c, donors[choice], percentile);
        if (most < 1) continue;

        const int points = howmanypoints(c, ask, most);
        c.*donors[choice].score -= points;
        percentile += 10 * points;
        // The count starts at 1, so ten points in all come to 101, which is stored as 100 and ends
        // the trade. Reaching 19 therefore means passing over 101: from 91, two points make 111.
        if (percentile == 101) percentile = 100;
    }
    return percentile;
}

int buypercentile(Character& c, Dialogue& ask) {
    // A refusal puts back the scores that tradescores has lowered, and the next round starts from
    // percentile 1 again.
    for (const Character start = c;; c = start) {
        const int percentile = tradescores(c, ask);
        const bool okay = ask.confirm([&] {
            showpurchase(c, ask, percentile, true);
            ask.write("Is this okay? (Y/N) ");
        });
        if (okay) return percentile;
    }
}

int typepercentile(const Character& c, Dialogue& ask) {
    return ask.number(1, 100, [&] {
        ask.clear();
        showheader(c, ask);
        ask.write("Choose your extraordinary ", "Strength", " (1-100): ");
    });
}

void showroll(const Character& c, Screen& screen, int percentile) {
    screen.clear();
    screen.write("Strength", ' ', strengthtext(percentile), " okay (Y/N", mayreach19(c) ? "/A" : "",
                 mayreach20(c) ? "/B" : "", ")? ");
    // The cursor's place is noted after the prompt and restored after the hints, so that the
    // answer is typed behind the question.
    const int column = screen.column(), row = screen.row();
    if (mayreach19(c)) screen.writeat(1, 5, "Type \"A\" for Strength 19");
    if (mayreach20(c)) screen.writeat(1, 6, "Type \"B\" for Strength 20");
    screen.moveto(column, row);
}

// What the user makes of one roll; nothing if it is to be rolled again. Only the keyboard answers.
std::optional<int> judgeroll(const Character& c, Dialogue& ask, int percentile) {
    // An empty result makes rollpercentile roll again, so typing A without the right to 19 gives
    // up the roll.
    const auto granted = [](bool allowed, int result) { return allowed ? std::optional(result) : std::nullopt; };
    for (;;) {
        showroll(c, ask, percentile);
        const Reply reply = ask.typedyesno();
        if (reply == Reply::Yes || reply == Reply::No) return granted(reply == Reply::Yes, percentile);
        // A question mark leaves it to chance whether the roll is kept.
        if (ask.workline == "?") return granted(ask.dice.onein(2), percentile);
        if (ask.workline == "A" || ask.workline == "a") return granted(mayreach19(c), nineteen);
        if (ask.workline == "B" || ask.workline == "b") return granted(mayreach20(c), twenty);
    }
}

int rollpercentile(const Character& c, Dialogue& ask) {
    for (;;) {
        if (const auto percentile = judgeroll(c, ask, ask.dice.roll(100))) return *percentile;
    }
}

int extraordinary(Character& c, Dialogue& ask) {
    if (c.dicemethod == dicecode::PointsWithStrength) return buypercentile(c, ask);
    return c.dicemethod == dicecode::Typed ? typepercentile(c, ask) : rollpercentile(c, ask);
}

}  // namespace

void extrastrength(Character& c, Dialogue& ask) {
    // A percentile that is already there is kept, so a second call changes nothing.
    if (!c.exceptionalstrength || c.strength != 18 || c.estrstrength != 0) return;
    c.specialtext2 = "Strength";
    const int percentile = extraordinary(c, ask);
    if (percentile < nineteen) {
        c.estrstrength = percentile;
    } else {
        // Bought values arrive as 111 or 121 and typed letters as 110 or 120, hence the comparison
        // by range. estrstrength stays 0 here.
        c.strength = percentile < twenty ? 19 : 20;
    }
}

}  // namespace stargen::stage2
