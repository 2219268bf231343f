/*
 * Checks the text that showsummary writes for characters whose fields are set by hand. Each test
 * fills a Character and passes it to summaryof, which draws it on a Rig's screen and drops what
 * stands above the hit points; the rest is compared with literal text. The expected strings fix
 * the order of items, the marks behind them, trailing blanks and the points where a list goes on
 * in the next line.
 */
#include "core/screens/summary.h"

#include <functional>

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
    // Without that label find gives npos, and substr then throws std::out_of_range, so a summary
    // that lacks the hit points fails by exception and not by a comparison.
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
    // With these counts entries 1 to 3 of the list below are shown as languages and entry 4 as the
    // instrument.
    c.langnum = 3;
    c.modlan = c.instruments = 1;
    for (int k = 1; const char* name : {"Common", "Old Elvish", "Orcish", "Lute"}) {
        c.profspecific[k] = name;
        // A rating of 0 shows no brackets, as for Common. The others get 7 plus the modifier set
        // below: Old Elvish 7 + 1 = 8, Orcish 7 + 2 = 9, Lute 7.
        c.profrating[k] = k == 1 ? 0 : 7;
        ++k;
    }
    c.profmod[profcode::AncientLanguage] = 1;
    c.profmod[profcode::ModernLanguage] = 2;
    // The summary does not keep this order: the chosen Club leads, then come Dagger, Long Sword
    // and Short Bow. Boxing is held too but does not appear in the expected list.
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
    // With this many weapons the choice and the mastered weapon keep their places, and the rest,
    // Dagger with its race bonus included, shrink to Etc.
    for (const weaponcode weapon : codesfrom<Bardiche, Voluge>) c.weaponprof[weapon] = true;
    EXPECT_THAT(summaryof(c), HasSubstr("Languages:    Lots\nWeapons:  Club (choice); Long Sword (master); Etc.\n"));
}

// An item that would run past the edge of the screen starts the next line, indented as the list's other lines.
TEST(Summary, KeepsEveryListWithinTheScreen) {
    using enum profcode;
    Character c = makecharacter(racecode::Human, classcode::Fighter);
    c.age = 19;
    c.langnum = 5;
    // With the heading the first four take 14 + 12 + 16 + 12 + 9 = 63 characters. The last needs
    // 28 more, and 91 would pass column 80.
    for (int k = 1; const char* name : {"Common", "Old Elvish", "Orcish", "Elf", "High Ancient Netherese"}) {
        c.profspecific[k] = name;
        c.profrating[k] = 8;
        ++k;
    }
    for (const weaponcode weapon : {LongSword, Club, ShortBow, Dagger}) c.weaponprof[weapon] = true;
    c.weaponspecialized[LongSword] = c.weaponmaster[LongSword] = true;
    c.weaponracebonus[Dagger] = c.weaponracebonus[LongSword] = c.weaponclassbonus[LongSword] = true;
    c.wpnofchoice = Club;
    for (const profcode prof : {WeatherKnowledge, Locksmithing, UnderdarkSurvival}) {
        c.hasprof[prof] = true;
        c.profbase[prof] = 12;
    }

    const std::string summary = summaryof(c);
    EXPECT_THAT(summary, HasSubstr("\nLanguages:    Common [8]; Old Elvish [8]; Orcish [8]; Elf [8]; \n"
                                   "    High Ancient Netherese [8]; \n"));
    EXPECT_THAT(summary, HasSubstr("\nWeapons:  Club (choice); Dagger (race bonus); \n"
                                   "           Long Sword (master) (race bonus) (class bonus); \n"
                                   "           Short Bow; \n"));
    // Weather Knowledge and Locksmithing end at 15 + 24 + 19 = 58, and 21 blanks carry the row to
    // 79 before the third skill starts the next one.
    EXPECT_THAT(summary, HasSubstr("\nOther Skills:  Weather Knowledge [12]; Locksmithing [12]; " +
                                   std::string(21, ' ') + "\n               Underdark Survival [12]; \n"));
}

// Without an age the body line stays open for a wild talent or familiar that has room there; any other starts its own
// line, and a familiar too long for one line goes on in column 5.
TEST(Summary, StartsTheNextLineWhereAPieceWouldRunPastTheEdge) {
    const std::string body = "Hit Points:    9     Height: 5' 5\"   Weight: 176   ";
    const std::string snake = "Familiar: A non-poisonous snake named Bold";
    const std::string longest = "Familiar: A " + std::string(26, 'a');
    const std::string talent = "(Psychic Impersonation (10;5/hour/2); Tower of Iron Will)";
    // The talent's texts are set even where the flag is false, so the case without a talent shows
    // that the flag decides. The parameter hides the string of the same name.
    const auto familiar = [](Character& c, std::string_view animal, std::string_view name, bool talent) {
        c.hasfamiliar = true;
        c.familiaranimal = animal;
        c.familiarname = name;
        c.familiarhastalent = talent;
        c.wildcattalent = "Psychic Impersonation (10;5/hour/2)";
        c.wildcatdefense = "Tower of Iron Will";
    };
    const std::pair<std::function<void(Character&)>, std::string> cases[] = {
        {[](Character& c) {
             // The body line has 51 characters and this talent 25, so it ends at 76 and stays
             // there. The talent of the next case would end at 51 + 50 = 101.
             c.haswildtalent = true;
             c.wildtalentname = "Gird (7;2)";
         },
         body + "Wild talent: Gird (7;2); \nWeapons:  "},
        {[](Character& c) {
             c.haswildtalent = true;
             c.wildtalentname = "Psychic Impersonation (10;5/hour/2)";
         },
         body + "\nWild talent: Psychic Impersonation (10;5/hour/2); \nWeapons:  "},
        {[&](Character& c) { familiar(c, "non-poisonous snake", "Bold", false); },
         body + "\n" + snake + "\nWeapons:  "},
        {[&](Character& c) {
             familiar(c, "non-poisonous snake", "Bold", true);
             c.age = 19;
         },
         "Age: 19\n" + snake + "\n    " + talent + "\nWeapons:  "},
        {[&](Character& c) {
             familiar(c, std::string(26, 'a'), std::string(40, 'n'), true);
             c.age = 19;
         },
         "Age: 19\n" + longest + "\n    named " + std::string(40, 'n') + "\n    " + talent + "\nWeapons:  "},
    };
    for (const auto& [change, expected] : cases) {
        Character c = makecharacter(racecode::Human, classcode::Fighter);
        c.hitpoints[1] = 9;
        c.height = 65;
        c.weight = 176;
        change(c);
        EXPECT_THAT(summaryof(c), HasSubstr(expected));
    }
}

// "Etc." and the instruments keep to the screen as the other lists do.
TEST(Summary, EndsTheWeaponsAndInstrumentsWithinTheScreen) {
    Character c = makecharacter(racecode::Human, classcode::Fighter);
    c.age = 19;
    for (const weaponcode weapon : codesfrom<Bardiche, Voluge>) c.weaponprof[weapon] = true;
    for (const weaponcode weapon : {Club, LongSword, Dagger, ShortBow}) c.weaponprof[weapon] = true;
    c.wpnofchoice = Club;
    c.sharpshooterwpn = LongSword;
    c.weaponracebonus[LongSword] = c.weaponclassbonus[LongSword] = true;
    c.langnum = c.modlan = 1;
    c.instruments = 3;
    for (int k = 1;
         const char* name : {"Common", "Hammered Dulcimer", "Twelve-string Guitar", "Bagpipes of the Highlands"}) {
        c.profspecific[k] = name;
        c.profrating[k] = 7;
        ++k;
    }

    const std::string summary = summaryof(c);
    // The first line comes to 79 characters, 25 up to Club and 54 for Long Sword, which leaves no
    // room for the four of Etc.
    EXPECT_THAT(summary, HasSubstr("\nWeapons:  Club (choice); Long Sword (sharpshooter) (race bonus) (class bonus); \n"
                                   "           Etc.\n"));
    EXPECT_THAT(summary, HasSubstr("\nInstruments:  Hammered Dulcimer [7]; Twelve-string Guitar [7]; \n"
                                   "    Bagpipes of the Highlands [7]; \n"));
}

}  // namespace
}  // namespace stargen::test
