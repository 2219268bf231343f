/*
 * Checks the opening of the sheet: who the character is, how he moves, his armor class and the
 * figures that follow from his abilities. Complete templates are compared through expectsheets, as
 * these values are spread over several lines. Only the impossible percentiles are tested by
 * calling strengthtable() directly, because there the expected result is an exception and not a
 * text.
 */
#include "stage4/front/ability_block.h"
#include "tests/stage4/sheet_text.h"

namespace stargen::test {
namespace {

using enum classcode;
using enum racecode;

// A Planescape human is described by his origin in brackets, and the line for factions appears for
// the planar character but not for the clueless one. The cleric of Lunari has a focus set, yet no
// Focus line may be written.
TEST(SheetFront, TellsWhoTheCharacterIs) {
    expectsheets({
        {human(Fighter),
         WITH(c.ravenloftnatives = true, c.domainname = "Barovia"),
         {"\n" + repeated(" ", 34) + "Ravenloft\n", "Race:         Human\nOrigin:       Barovia\n"},
         {"Milieu", "Sect:", "Focus:"}},
        {human(Fighter),
         WITH(c.milieu = milieucode::Planescape, c.clueless = true),
         {"Human (Clueless Prime)\n"},
         {"./FACTIONS"}},
        {human(Fighter),
         WITH(c.milieu = milieucode::Planescape, c.planar = true, c.homeplanename = "Limbo"),
         {"Human (Limbo)\n", "\n./FACTIONS GO HERE\nAldric spent racial"}},
        {human(Cleric),
         WITH(c.krynncleric = c.godlunitari = true, c.focus = focuscode::Magic),
         {"Class:        Cleric of Lunari\n", " 1 lb  Krynn Cleric's prayer book\n       Red Moon insignia\n"},
         {"Focus:"}},
        {human(Magician), WITH(c.milieu = milieucode::Dragonlance), {"Class:        Renegade Magician\n"}},
    });
}

// A walk of 16 falls to 12, 8 and 4 under load: three quarters, a half and a quarter. Plate mail
// and shield give 2, and balance 17 improves that to -1; the figure from behind stays 5, as
// balance does not count there. The swashbuckler bonus is marked on the armor line for a thief but
// noted separately for a fighter. In the last row the cleric of level 5 improves 9 by two steps to
// 7, even though priestlevel says 30.
TEST(SheetFront, WorksOutMovementAndArmorClass) {
    expectsheets({
        {human(Fighter),
         WITH(c.stamina = 18, c.estrstrength = 75, c.balance = 17),
         {"None:     Walk 16\"  Unequipped;             AC=-3\nLight:    Walk 12\"", "Moderate: Walk  8\"",
          "Heavy:    Walk  4\"", "Armor Class:  -1 (5 from behind)", "High stamina", "High balance"}},
        {nonhuman(Centaur, Fighter),
         WITH(c.balance = 25, c.hasprof[profcode::Swimming] = true, c.swimfaster = 1),
         {"Walk 23\"", "Light:    Walk 17\"", "Moderate: Walk 12\"", "Heavy:    Walk  5\"", "speed: 360 feet"}},
        {human(Magician), WITH(c.stamina = 17), {"Walk 13\"  Unequipped;             AC=10\n"}, {"High stamina"}},
        {human(Thief), WITH(c.kitflag[kitnum::Swashbuckler] = true), {"AC= 4 (swashbuckler bonus)\n"}},
        {human(Fighter),
         WITH(c.kitflag[kitnum::Swashbuckler] = true),
         {"AC= 0\n", "  Swashbuckler bonus also was applied."},
         {"(swashbuckler bonus)"}},
        {human(Magician), WITH(c.classdefensebonus = true), {"AC= 8 (defense bonus)\n"}},
        // The priest level that was handed on is that of the table's last row.
        {human(Cleric, 5),
         WITH(c.acimprovement = true, c.armorclass = 9, c.priestlevel = 30),
         {"Armor Class:   7 (12 from behind)"}},
    });
}

// The percentile is written with two digits, so 5 becomes 18/05. It counts only beside a score of
// 18: 63 opens doors on 1-13, and 100 on 1-16 with a chance at sealed doors as well. Languages are
// written four to a row, but with 38 of them the last row takes six.
TEST(SheetFront, WritesWhatFollowsFromTheSubAbilities) {
    expectsheets({
        {human(Fighter),
         WITH(c.strength = c.muscle = 18, c.estrstrength = 5, c.estrmuscle = 63),
         {"Strength:     18/05  Muscle:     18/63  Stamina:     12   \n", "Open doors: 1-13 ", "gates: 26% "},
         {"magically-sealed"}},
        {human(Fighter),
         WITH(c.muscle = 18, c.estrmuscle = 100),
         {"Open doors: 1-16 ", "gates: 40% ", "sealed door: 6 on d20"}},
        {human(Fighter),
         WITH(c.muscle = 20),
         {"Open doors: 1-17 on d20\nBreaks magically-sealed door: 10 on", "gates: 60%\n"},
         {"[Strength spell]"}},
        {human(Fighter),
         WITH(c.balance = 3, c.appearance = 16, c.leadership = 25, c.fitness = 14, c.health = 25),
         {"(Surprise): -3\n", "(Looks): +5         Loyalty Base: +20\n",
          "[fitness=14]  92%   System Shock [health=25] 100%\n"}},
        {human(Fighter), WITH(c.usesubabilities = false), {"Strength:     12   \nDexterity:    12\n"}},
        {human(Fighter),
         WITH(c.langnum = 8, c.profspecific.fill("Ab")),
         {"/Languages: Ab, Ab, Ab, Ab, \n           Ab, Ab, Ab, Ab\n\n"}},
        {human(Fighter),
         WITH(c.langnum = 38, c.profspecific.fill("Ab")),
         {"\n           Ab, Ab, Ab, Ab, \n           Ab, Ab, Ab, Ab, Ab, Ab\n\n"}},
        {nonhuman(Githzerai, Fighter), WITH(), {"Magic Resistance: Check with your referee\n"}},
        {nonhuman(Aasimar, Magician), WITH(), {"Magic Resistance: Standard\n"}},
    });
}

// A percentile is refused beside a muscle other than 18, and also above 100, the highest value the
// previous test accepts.
TEST(SheetFront, APercentileThatCannotBeIsAFailure) {
    const std::tuple<int, int, std::string> cases[] = {{17, 50, "Extraordinary strength in character with muscle=17!"},
                                                       {18, 101, "estrmuscle=101."}};
    for (const auto& [muscle, percentile, message] : cases) {
        Character c = human(Fighter);
        c.muscle = muscle;
        c.estrmuscle = percentile;
        TextWriter sheet;
        // The call is wrapped in a lambda so that the matcher can run it and catch the exception.
        // Both the type and part of the message must fit, which tells the two failures apart.
        EXPECT_THAT([&] { stage4::strengthtable(c, sheet); }, testing::ThrowsMessage<RuntimeError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace stargen::test
