/*
 * Writes a runecaster's page: the number of starting runes, the chance to learn more, and a blank
 * record for each rune in the table. The number comes from Wisdom, and the chance from Knowledge,
 * with Reason as an alternative.
 */
#include "stage5/spells/runes.h"

#include "core/rules/sub_abilities.h"

namespace stargen::stage5 {
namespace {

constexpr std::string_view runes[] = {"Accuracy",        "Annam's Unblinking Eye",
                                      "Berserk",         "Binding",
                                      "Blinding Light",  "Control Undead",
                                      "Death",           "Dream",
                                      "Exploding Arrow", "Fate",
                                      "Healing",         "Imprisonment",
                                      "Levitation",      "Love",
                                      "Poison",          "Sanctuary",
                                      "Shield",          "Speed",
                                      "Strength",        "Thunder",
                                      "Transformation"};

// The longest name, "Annam's Unblinking Eye", has 22 characters, which leaves one space before the
// blank. A longer name would make the padding in runelog negative.
constexpr int namewidth = 23;

// One rune for each point of Wisdom above 14, and two for each above 20.
int startingrunes(int wisdom) {
    if (between(wisdom, 15, 20)) return wisdom - 14;
    // The 6 is what Wisdom 20 gives by the line above, so Wisdom 23 gives 6 + 2 * 3 = 12 runes.
    if (between(wisdom, 21, 25)) return 6 + 2 * (wisdom - 20);
    // Any score outside 15 to 25 ends here.
    return 1;
}

// The size is cast to int so that the subtraction is signed. "Speed" is followed by 23 - 5 = 18
// spaces.
void runelog(std::string_view rune, Writer& sheet) {
    sheet.line(rune, repeated(" ", namewidth - static_cast<int>(rune.size())), "___ Level 1");
    sheet.line("                       ___ Passed   ___ Failed (Level:     d100 roll:   ");
}

}  // namespace

void runelist(const Character& c, Writer& sheet) {
    sheet.line("/Work out ", c.charactername, "'s rune experience here.");
    if (c.wisdom > 14) sheet.line("Because of ", hisher[c.sex], " high Wisdom, ");
    sheet.line("  ", c.charactername, " begins with ", startingrunes(c.wisdom), " runes.");
    sheet.line("  At each new level, choose a rune and try to learn it");
    sheet.line("  by rolling 01-", learnchance[c.knowledge], " on d100.");
    // With equal scores the second chance would be the same, so it is left out.
    if (c.knowledge != c.reason) sheet.line("  (If checking vs. reason, use 01-", learnchance[c.reason], " instead.");
    sheet.lines({"  Failure is for life, and no rune is learned at that level.", ""});
    for (const std::string_view rune : runes) runelog(rune, sheet);
    sheet.line();
}

}  // namespace stargen::stage5
