// Whole final sheets of fixed characters, from the template that STARGEN4 writes to the file that STARGEN5 leaves.
#include "core/rules/concerns.h"
#include "stage4/driver.h"
#include "stage5/driver.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using enum classcode;
using enum racecode;

// A character as stage 3 hands it on, at a row of its level table.
Character person(const Character& c, std::string_view name, int row) { return finished(named(c, name), row); }

Character cleric() {
    Character c = makecharacter(Human, Cleric);
    c.sex = sexcode::Female;
    c.alignment = aligncode::NeutralGood;
    c.islawful = false;
    // The two halves are raised together with the score, because makecharacter sets each of them
    // to 12 on its own.
    c.wisdom = c.intuition = c.willpower = 17;
    c.canturnundead = c.namedsects = true;
    c.focus = focuscode::Healing;
    c.focusname = "The Open Hand";
    grantconcern(c, focuscode::Healing);
    c.allpriest = c.allpriestmajor = c.healingpriest = c.healingpriestmajor = c.protectionpriest = true;
    c.sunpriest = c.weatherpriest = true;
    // This comes last in each builder: finished works out limits, level table and armour class
    // from the fields set before it.
    return person(c, "Mirela", 5);
}

Character enchanter() {
    Character c = makecharacter(Elf, Enchanter);
    c.sex = sexcode::Female;
    c.intelligence = c.reason = c.knowledge = 17;
    c.enchantmentschool = c.divinationschool = c.illusionschool = c.alterationschool = c.songschool = true;
    c.bonusspellsoneschool = c.hasfamiliar = true;
    c.familiaranimal = "cat";
    c.familiarname = "Soot";
    return person(c, "Ilyra", 3);
}

// Off-world race and faction.
Character planewalker() {
    Character c = makecharacter(Githzerai, Fighter);
    c.milieu = milieucode::Planescape;
    c.faction = factioncode::Xaositects;
    c.factionname = "Chaosmen";
    return person(c, "Zerth", 4);
}

// Off-world race and the checks of a native of Ravenloft.
Character native() {
    Character c = makecharacter(Goblin, Thief);
    c.alignment = aligncode::ChaoticNeutral;
    // The baseline is lawful good, and the alignment code and its flags are separate fields, so a
    // new alignment has to clear and set the flags too.
    c.islawful = c.isgood = false;
    c.ischaotic = c.ravenloftnatives = c.ravenloftwarnings = true;
    c.domain = domaincode::Mordent;
    c.willpower = 15;
    return person(c, "Grusk", 6);
}

// Each name serves three times: as the answer given to stage 5, as the file on the memory disk and
// as the start of the expected file's name.
TEST(WholeSheets, ReadAsCheckedByHand) {
    const std::pair<std::string_view, Character> sheets[] = {
        {"cleric", cleric()}, {"enchanter", enchanter()}, {"planewalker", planewalker()}, {"native", native()}};
    Rig rig{""};
    std::vector<Character> characters;
    // The characters are saved in the order of the table, and the answers below are given in the
    // same order.
    for (const auto& [name, character] : sheets) characters.push_back(character);
    rig.save(characters, firstset);
    rig.run(stage4::stagefourmain);

    rig.type({""});
    // Three answers go to each character, the middle one being the name of its sheet. All of them
    // are lined up before stage 5 runs.
    for (const auto& [name, character] : sheets) rig.type({"n", std::string(name), "n"});
    rig.run(stage5::stagefivemain);
    for (const auto& [name, character] : sheets) {
        // Indexing the map never throws: a sheet that was not written is compared as an empty
        // text.
        expectfile(concat("stage5/expected/", name, "_sheet.txt"), rig.disk.files[concat(name, ".txt")]);
    }
}

}  // namespace
}  // namespace stargen::test
