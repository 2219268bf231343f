/*
 * Writes what follows from single ability scores: magic resistance, feats of strength, reactions,
 * survival chances, and the languages. Most figures are read from constant tables indexed by the
 * score itself, while extraordinarystrength fills the gap between Muscle 18 and 19. Several sheet
 * lines are begun with write in one step and ended by a later one, so the order of calls in
 * strengthtable is part of the layout. The balance bonus is exported because the movement rate
 * uses it too.
 */
#include "stage4/front/ability_block.h"

#include "core/base/bands.h"
#include "core/sheet/sheet_identity.h"

namespace stargen::stage4 {
namespace {

using enum racecode;

using ByScore = Array<int, 1, 25>;
using SurvivalTable = Array<int, 3, 25>;

// clang-format off
//    1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21  22  23  24  25
constexpr ByScore opendoors{
      1,  1,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  8,  9, 10, 11, 16, 17, 17, 18, 18, 19, 19};
// The leap from 16 at Muscle 18 to 50 at 19 leaves room for the 20 to 40 that a percentile gives.
constexpr ByScore bendbars{
      0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  2,  4,  4,  7,  7, 10, 13, 16, 50, 60, 70, 80, 90, 95, 99};
constexpr ByScore henchpersons{
      0,  1,  1,  1,  2,  2,  3,  3,  4,  4,  4,  5,  5,  6,  7,  8, 10, 15, 20, 25, 30, 35, 40, 45, 50};

//    3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21  22  23  24  25
constexpr SurvivalTable resurrection{
     40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 92, 94, 96, 98,100,100,100,100,100,100,100,100};
// Indexed from 3, like the table above, so survivalchance has to check the score before reading
// either.
constexpr SurvivalTable systemshock{
     35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 88, 90, 95, 97, 99, 99, 99, 99, 99, 99, 99,100};
// clang-format on

constexpr Array<int, 19, 25> sealeddoors{8, 10, 12, 14, 16, 17, 18};

struct Feats {
    int opendoors;  // on d20
    int bendbars;   // per cent
};

// A percentile after a Muscle of 18 leads from the row of 18 towards that of 19.
Feats extraordinarystrength(const Character& c) {
    // Zero means that there is no percentile, and the plain tables apply. A percentile with a
    // Muscle other than 18 is a contradiction in the character and throws.
    const int percentile = c.estrmuscle;
    if (percentile == 0) return {opendoors[c.muscle], bendbars[c.muscle]};
    if (c.muscle != 18) {
        throw RuntimeError(errorcode::OutOfRange, Place::here(),
                           concat("Extraordinary strength in character with muscle=", c.muscle, '!'));
    }
    // Each test relies on the one before having returned. Integer division makes the steps: 76
    // gives 30 + 1/5 = 30 per cent, 90 gives 30 + 15/5 = 33, and 99 gives 35 + 9/2 = 39, just
    // under the 40 of a full 100.
    if (percentile <= 50) return {12, 20 + percentile / 10};
    if (percentile <= 75) return {13, 25 + (percentile - 50) / 10};
    if (percentile <= 90) return {14, 30 + (percentile - 75) / 5};
    if (percentile <= 99) return {15, 35 + (percentile - 90) / 2};
    if (percentile == 100) return {16, 40};
    throw RuntimeError(errorcode::OutOfRange, Place::here(), concat("estrmuscle=", percentile, '.'));
}

// The first match wins, so the order settles what a character with several claims gets. Each point
// of undeadmagicres is worth 5 per cent: 3 gives "15%". An Aasimar wizard loses the racial 10% but
// can still have it through magicres10.
std::string magicresistance(const Character& c) {
    if (c.race == Githzerai && !c.iswizard) return "Check with your referee";
    if (c.undeadmagicres > 0) return concat(5 * c.undeadmagicres, '%');
    if (c.race == Shedu) return "25%";
    if (c.race == Lammasu) return "30%";
    if (c.race == Giff || (c.race == Aasimar && !c.iswizard) || c.magicres10) return "10%";
    return c.race == Swanmay || c.magicres2perlevel ? "2% per level" : "Standard";
}

// The figures in brackets are the most that a Strength spell can give, which does nothing for a giant's Muscle.
void musclelines(const Character& c, Writer& sheet) {
    // Empty above Muscle 18, which removes the brackets from the lines below.
    const auto byspell = [&](std::string_view exceptional, std::string_view ordinary) {
        return c.muscle > 18 ? "" : c.exceptionalstrength ? exceptional : ordinary;
    };
    const auto sealeddoor = [&](int chance) {
        sheet.line("Breaks magically-sealed door: ", chance, " on d20, one try only");
    };
    const Feats feats = extraordinarystrength(c);

    sheet.line("Damage bonus for muscle: ", c.damagetext,
               byspell(" [+6 top \"Strength\" spell]", " [+2 top \"Strength\" spell]"));
    sheet.line("Open doors: 1-", feats.opendoors, byspell(" [1-16]", " [1-11]"), " on d20");
    // Only one of these two tests can hold, since extraordinarystrength has already thrown for a
    // percentile at any Muscle but 18.
    if (c.estrmuscle > 90) sealeddoor(c.estrmuscle == 100 ? 6 : 3);
    if (c.muscle > 18) sealeddoor(sealeddoors[c.muscle]);
    sheet.write("Maximum press: ", c.maxpresslb, c.maxpresslb < 100 ? " " : "", padstring(c.maxpresslb));
    // The 22 blanks are as wide as the bracketed text they replace, which keeps the next column in
    // place.
    sheet.write(c.muscle > 18 ? repeated(" ", 22) : "", byspell(" [480] lb.            ", " [255] lb.            "));
    sheet.line("Bend bars / Lift gates: ", feats.bendbars, '%', byspell(" [40%]", " [16%]"));
}

// A negative number brings its own sign, so only the plus has to be added.
std::string adjustmenttext(int adjustment) {
    return adjustment == 0 ? "--" : concat(adjustment > 0 ? "+" : "", adjustment);
}

// Balance 1 to 5 gives -5 to -1.
int surpriseadjustment(int balance) { return between(balance, 1, 5) ? balance - 6 : balancebonus(balance); }

// Scores of 3 to 7 give -5 to -1 and 13 to 15 give 1 to 3. From 16 the scale jumps to 5 and climbs
// to 14 at 25. The gap between the ranges gives 0.
int looksadjustment(int appearance) {
    if (between(appearance, 3, 7)) return appearance - 8;
    if (between(appearance, 13, 15)) return appearance - 12;
    return between(appearance, 16, 25) ? appearance - 11 : 0;
}

// Leadership 3 gives -6, 8 gives -1, 14 gives 1, 15 gives 3 and 16 gives 4. After that each point
// adds 2 up to 20 at 24, and the cap holds 25 there as well.
int loyaltybase(int leadership) {
    if (between(leadership, 3, 8)) return leadership - 9;
    if (between(leadership, 14, 15)) return 2 * (leadership - 14) + 1;
    return between(leadership, 16, 25) ? std::min(2 * (leadership - 16) + 4, 20) : 0;
}

void reactionlines(const Character& c, Writer& sheet) {
    sheet.line("Reaction Adjustment (Surprise): ", adjustmenttext(surpriseadjustment(c.balance)));
    sheet.write("Hear noise: ", c.detectnoise, '%');
    if (c.leadership > 1) {
        sheet.write(repeated(" ", 14), "           Maximum # of henchpersons: ", henchpersons[c.leadership]);
    }
    sheet.line();
    sheet.line("Reaction Adjustment (Looks): ", adjustmenttext(looksadjustment(c.appearance)),
               "         Loyalty Base: ", adjustmenttext(loyaltybase(c.leadership)));
}

std::string survivalchance(const SurvivalTable& table, int score) {
    if (!between(score, 3, 25)) return "";
    return concat(rightaligned(table[score], 3), '%');
}

// Four to a line, for the first eight lines; any more share the ninth.
void languageslist(const Character& c, Writer& sheet) {
    constexpr int perline = 4, lastbreak = 32;
    sheet.write("/Languages: ");
    for (int k = 1; k <= c.langnum; ++k) {
        sheet.write(c.profspecific[k]);
        // Leaving here keeps a comma or an empty continuation line from following the last
        // language, even when it is the fourth on its line.
        if (k == c.langnum) break;
        sheet.write(", ");
        // Breaks come after 4, 8 and so on up to 32, which opens the ninth line; 36 no longer
        // breaks.
        if (k % perline != 0 || k > lastbreak) continue;
        sheet.line();
        sheet.write(repeated(" ", 11));
    }
    sheet.line();
}

}  // namespace

int balancebonus(int balance) {
    constexpr Band<int> bonuses[] = {{15, 0}, {16, 1}, {18, 2}, {20, 3}, {22, 4}, {25, 5}};
    return bandfor(bonuses, balance);
}

void abilityscores(const Character& c, Writer& sheet) {
    scorelines(c, sheet);
    sheet.line("Magic Resistance: ", magicresistance(c));
}

void strengthtable(const Character& c, Writer& sheet) {
    // The better of the two counts; they do not add up.
    const int infravision = std::max<int>(c.infravision, c.infravisionbought);
    sheet.line("Infravision: ", infravision > 0 ? concat(infravision, " feet") : "No");
    musclelines(c, sheet);
    reactionlines(c, sheet);
    // Left open here, and ended by the System Shock text.
    sheet.write("Resurrection Chance [fitness=", padded(c.fitness), "] ", survivalchance(resurrection, c.fitness));
    sheet.line("   ", "System Shock [health=", padded(c.health), "] ", survivalchance(systemshock, c.health));
    if (c.askunicorn) sheet.write("Unicorn status? ", c.unicornstatus ? "Yes" : "No ");
    sheet.lines({repeated(" ", 21), ""});
    languageslist(c, sheet);
    sheet.line();
}

}  // namespace stargen::stage4
