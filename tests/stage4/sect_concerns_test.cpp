/*
 * Writes the section on a priest's sect for two characters and checks the wording: one with a
 * named sect against a stored file, and a ranger by what his text must hold and must leave out.
 */
#include "stage4/magic/sect_concerns.h"

#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

std::string section(const Character& c) {
    TextWriter sheet;
    stage4::sectconcerns(c, sheet);
    return sheet.text();
}

TEST(SectConcerns, ANamedSectWithBothSpells) {
    Character c = makecharacter(racecode::Human, classcode::Crusader);
    c.charactername = "Ulf";
    // The sect's name is used when namedsects is set, so the flag and focusname go together.
    c.namedsects = c.sectthiefprofs = true;
    c.focusname = "The Long Hand";
    c.concernhate = c.concerncruelty = c.concerntheft = c.concernmissions = c.concernrepentance = true;
    expectfile("stage4/expected/sect_concerns.txt", section(c));
}

TEST(SectConcerns, ARangerWithAFocusHasNoSectAndNoWeaponRules) {
    Character c = makecharacter(racecode::Human, classcode::Ranger);
    c.alignment = aligncode::ChaoticGood;
    c.concerntheft = true;
    const std::string text = section(c);
    // The carriage return is expected here because section returns the text exactly as written.
    EXPECT_THAT(text, testing::StartsWith("/Clerics who minister primarily among thieves use\r\n"));
    EXPECT_THAT(text, HasSubstr("Rangers of this sect have similar interests and abilities."));
    // These phrases belong to rules that must not show up for a ranger with a concern but no named
    // sect.
    for (const char* absent : {"Ask your referee", "bow or sling", "first-level"}) {
        EXPECT_THAT(text, Not(HasSubstr(absent)));
    }
}

}  // namespace
}  // namespace stargen::test
