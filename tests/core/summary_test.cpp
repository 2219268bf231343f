#include "core/screens/summary.h"

#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using enum weaponcode;

// The summary below the header and the six scores.
std::string summaryof(const Character& c) {
    Rig rig;
    showsummary(c, rig.ask);
    const std::string text = rig.screen().text();
    return text.substr(text.find("Hit Points:"));
}

TEST(Summary, ShowsTheFinishedCharacter) {
    Character c = makecharacter(racecode::Human, classcode::Fighter);
    c.hitpoints[1] = 9;
    c.height = 65;
    c.weight = 176;
    c.age = 19;
    c.hasfamiliar = true;
    c.familiaranimal = "owl";
    c.familiarname = "Hoot";
    c.langnum = 3;
    c.modlan = c.instruments = 1;
    for (int k = 1; const char* name : {"Common", "Old Elvish", "Orcish", "Lute"}) {
        c.profspecific[k] = name;
        c.profrating[k] = k == 1 ? 0 : 7;
        ++k;
    }
    c.profmod[profcode::AncientLanguage] = 1;
    c.profmod[profcode::ModernLanguage] = 2;
    for (const weaponcode weapon : {LongSword, Boxing, Club, ShortBow, Dagger}) c.weaponprof[weapon] = true;
    c.weaponspecialized[LongSword] = c.weaponmaster[LongSword] = c.weaponracebonus[Dagger] = true;
    c.wpnofchoice = Club;
    c.appearance1 = "has red hair";
    c.appearance2 = "  and green eyes.";

    EXPECT_THAT(summaryof(c),
                testing::StartsWith("Hit Points:    9     Height: 5' 5\"   Weight: 176     Age: 19\n"
                                    "Familiar: A owl named Hoot\n"
                                    "Languages:    Common; Old Elvish [8]; Orcish [9]; \n"
                                    "Weapons:  Club (choice); Dagger (race bonus); Long Sword (master); \n"
                                    "           Short Bow; \n"
                                    "Instruments:  Lute [7]; \n"));
    EXPECT_THAT(summaryof(c), HasSubstr("\nThis character has red hair\n  and green eyes.\n"));

    c.langnum = 6;
    for (const weaponcode weapon : codesfrom<Bardiche, Voluge>) c.weaponprof[weapon] = true;
    EXPECT_THAT(summaryof(c), HasSubstr("Languages:    Lots\nWeapons:  Club (choice); Long Sword (master); Etc.\n"));
}

}  // namespace
}  // namespace stargen::test
