/*
 * Checks the choices of domain, home plane and faction by calling each one on a prepared character
 * with queued answers. One Rig can serve several calls in turn: its answers are used up in order
 * and its screens are numbered across all the calls. The lists shown are compared with expected
 * pictures or read back row by row.
 */
#include "stage1/origins/factions.h"
#include "stage1/origins/planes.h"
#include "stage1/origins/ravenloft.h"
#include "tests/stage1/script.h"
#include "tests/support/characters.h"

namespace stargen::test {
namespace {

using namespace stage1;
using enum classcode;
using enum racecode;

TEST(Origins, ADomainSetsTheEraEvenIfItIsNotListed) {
    Character dwarf = makecharacter(Dwarf, NoClass), human = makecharacter(Human, NoClass);
    Rig rig{"35", "28", "n", "24"};
    vistaniheritage(dwarf, rig.ask);
    vistaniheritage(human, rig.ask);
    EXPECT_EQ(dwarf.milieu, milieucode::Dragonlance);
    EXPECT_EQ(human.milieu, milieucode::MiddleEast);
    EXPECT_EQ(human.domainname, "Pharazian");
    expectfile("stage1/expected/domains.txt", screensat(rig, {0, 3}));
}

TEST(Origins, PlanesAreMarkedOrHiddenButAllAccepted) {
    Character genasi = makecharacter(Genasi, Fighter), halfelf = makecharacter(HalfElf, Fighter);
    // The genasi is of Water but ends up with Earth as its home plane, so a plane that does not
    // match is still accepted.
    genasi.elementkind = elementcode::Water;
    Rig rig{"13", "x", "25"};
    chooseplane(genasi, rig.ask);
    chooseplane(halfelf, rig.ask);
    EXPECT_EQ(genasi.homeplanename, "Earth");
    expectfile("stage1/expected/planes.txt", screensat(rig, {0, 1}));

    // No answer is queued for the modron, because its race settles the plane.
    Character modron = makecharacter(RogueModron, Fighter);
    chooseplane(modron, rig.ask);
    EXPECT_EQ(number(modron.homeplane), 23);
    EXPECT_EQ(modron.homeplanename, "Mechanus");
}

TEST(Origins, FactionsRefuseByAlignmentAndByEachClassOfACareer) {
    const auto lawfulneutral = [](Character c) {
        c.alignment = aligncode::LawfulNeutral;
        // The alignment and isgood are separate fields, so the two have to be set together.
        c.isgood = false;
        return c;
    };
    const std::pair<Character, std::vector<int>> cases[] = {
        {makecharacter(Human, Thief), {1, 2, 4, 5, 7, 8, 9, 13, 17, 18, 20, 21, 24}},
        {lawfulneutral(makedualclass({{Fighter, 2}, {Magician, 30}})),
         {1, 2, 4, 5, 6, 7, 8, 9, 10, 13, 14, 17, 18, 23, 24}},
        {lawfulneutral(makedualclass({{Thief, 2}, {Cleric, 30}})), {1, 2, 4, 5, 6, 7, 8, 9, 13, 14, 17, 18, 24}},
    };
    // The case is copied because choosefaction changes the character. Faction 3 is in none of the
    // lists and is refused; 24 is in all of them.
    for (auto [c, expected] : cases) {
        Rig rig{"3", "24"};
        choosefaction(c, rig.ask);
        std::vector<int> listed;
        // The list starts on row 3 and ends at the first empty row. std::stoi skips leading blanks
        // and stops after the digits, so it yields the faction's number.
        for (int row = 3; !rig.screens[0].row(row).empty(); ++row) listed.push_back(std::stoi(rig.screens[0].row(row)));
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(c.factionname, "Outsiders");
    }
}

}  // namespace
}  // namespace stargen::test
