/*
 * Works out which groups' saving throw tables count for a character, and what Willpower adds. A
 * group counts when its class set holds the character's class or a dual-class phase, and when its
 * level is not past the maximum in force. Both answers are computed afresh from the Character,
 * with no state kept here.
 */
#include "core/rules/saves.h"

#include "core/base/bands.h"
#include "core/rules/levels.h"

namespace stargen {
namespace {

using enum classcode;

// The classes that save on each group's table. A combination is in the set of each of its classes.
// clang-format off
constexpr ByCode<levelgroup, ClassSet> saveclasses{
    // Warriors
    {Fighter, Paladin, Ranger, FighterCleric, FighterMagician, FighterThief, FighterIllusionist, FighterClericMagician,
     FighterMagicianThief, FighterClericThief, RangerCleric, RangerMagician, RangerThief, FighterPsionicist,
     FighterMagicianPsionicist, FighterThiefPsionicist, FighterClericPsionicist, RangerPsionicist, FighterBard,
     RangerBard, FighterRunecaster, SolamnicKnight, Avenger},
    // Priests
    {Cleric, Druid, FighterCleric, ClericMagician, ClericThief, FighterClericMagician, FighterClericThief, RangerCleric,
     ClericIllusionist, ClericPsionicist, FighterClericPsionicist, ClericMagicianPsionicist, ClericThiefPsionicist,
     ClericBard, Crusader, Monk, Shaman, Anchorite},
    // Wizards
    {Magician, Abjurer, Conjuror, Diviner, Enchanter, Illusionist, Invoker, Necromancer, Transmuter, FighterMagician,
     FighterIllusionist, ClericMagician, MagicianThief, IllusionistThief, FighterClericMagician, FighterMagicianThief,
     RangerMagician, IceWizard, FireWizard, AirWizard, EarthWizard, WaterWizard, ClericIllusionist, WildMage,
     MagicianPsionicist, FighterMagicianPsionicist, ClericMagicianPsionicist, MagicianThiefPsionicist, MagicianBard,
     Alchemist, Geometrist, ShadowWizard, SongWizard, Runecaster, Chronomancer, FighterRunecaster, Dimensionalist,
     ForceWizard, Mentalist, Artificer, Tinker, Arcanist},
    // Rogues
    {Thief, FighterThief, ClericThief, MagicianThief, IllusionistThief, FighterMagicianThief, Bard, FighterClericThief,
     RangerThief, ThiefPsionicist, FighterThiefPsionicist, ClericThiefPsionicist, MagicianThiefPsionicist,
     BardPsionicist, FighterBard, RangerBard, ClericBard, MagicianBard, ThiefBard, PsionicistBard, Gypsy},
    // Psionicists
    {Psionicist, FighterPsionicist, ThiefPsionicist, ClericPsionicist, MagicianPsionicist, FighterMagicianPsionicist,
     FighterThiefPsionicist, FighterClericPsionicist, ClericMagicianPsionicist, ClericThiefPsionicist,
     MagicianThiefPsionicist, BardPsionicist, RangerPsionicist, PsionicistBard},
};
// clang-format on

constexpr Band<int> willpowermods[] = {{1, -6}, {2, -4}, {3, -3}, {4, -2}, {7, -1},
                                       {14, 0}, {15, 1}, {16, 2}, {17, 3}, {25, 4}};

}  // namespace

// The loop runs over groups, not classes, so a group is listed once even if the class and a phase
// both belong to it. A FighterClericMagician within its limits gets warriors, priests and wizards.
// The list may be empty.
std::vector<levelgroup> savegroups(const Character& c) {
    std::vector<levelgroup> groups;
    for (const levelgroup group : every<levelgroup>) {
        const bool belongs = saveclasses[group].has(c.charclass) || hasphase(c, saveclasses[group]);
        // A level equal to the maximum still counts: 9 of 9 passes, while 10 of 9 drops the group.
        // A closed group at level 0 passes as well, as 0 of 0. Unlimited levels skip the
        // comparison.
        const bool allowed = c.unlimitedlevels || c.*groupfields[group].level <= c.*groupfields[group].maximum;
        if (belongs && allowed) groups.push_back(group);
    }
    return groups;
}

// A Willpower of 3 gives -3, 14 gives 0 and 16 gives +2.
int abilitysavemod(const Character& c) { return bandfor(willpowermods, c.willpower); }

}  // namespace stargen
