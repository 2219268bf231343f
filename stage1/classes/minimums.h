// The groups of classes as the class menu sees them, and the scores that each class needs.
#pragma once

#include <span>

#include "stage1/scores/scores.h"

namespace stargen::stage1 {

namespace classes {

using enum classcode;

// clang-format off
inline constexpr ClassSet all = ClassSet::range(Fighter, Gypsy);
inline constexpr ClassSet schoolspecialists = ClassSet::range(Abjurer, Transmuter);
inline constexpr ClassSet elementalists = ClassSet::range(FireWizard, WaterWizard);

// Those that need what a fighter, a cleric, a thief, a magician, a psionicist, a ranger or a bard needs.
inline constexpr ClassSet fighters{Fighter, FighterCleric, FighterMagician, FighterThief, FighterIllusionist,
    FighterClericMagician, FighterMagicianThief, FighterClericThief, FighterPsionicist, FighterMagicianPsionicist,
    FighterThiefPsionicist, FighterClericPsionicist, RangerPsionicist, RangerBard, FighterRunecaster, Crusader,
    Avenger};
inline constexpr ClassSet clerics{Cleric, FighterCleric, ClericMagician, ClericThief, FighterClericMagician,
    FighterClericThief, RangerCleric, ClericIllusionist, ClericPsionicist, FighterClericPsionicist,
    ClericMagicianPsionicist, ClericThiefPsionicist, ClericBard, Crusader, Monk, Shaman, Anchorite};
inline constexpr ClassSet thieves{Thief, FighterThief, ClericThief, MagicianThief, IllusionistThief,
    FighterMagicianThief, FighterClericThief, RangerThief, ThiefPsionicist, FighterThiefPsionicist,
    ClericThiefPsionicist, MagicianThiefPsionicist, BardPsionicist, FighterBard, RangerBard, ClericBard, MagicianBard,
    ThiefBard, PsionicistBard, Gypsy};
inline constexpr ClassSet magicians = schoolspecialists | elementalists | ClassSet{Magician, FighterMagician,
    FighterIllusionist, ClericMagician, MagicianThief, IllusionistThief, FighterClericMagician, FighterMagicianThief,
    RangerMagician, IceWizard, ClericIllusionist, WildMage, MagicianPsionicist, ClericMagicianPsionicist,
    MagicianThiefPsionicist, Alchemist, Geometrist, ShadowWizard, SongWizard, Runecaster, Chronomancer, Dimensionalist,
    ForceWizard, Mentalist, Artificer, Arcanist};
inline constexpr ClassSet psionicists =
    ClassSet::range(Psionicist, ThiefPsionicist) | ClassSet::range(ClericPsionicist, RangerPsionicist);
inline constexpr ClassSet rangers{Ranger, RangerCleric, RangerMagician, RangerThief, RangerPsionicist};
inline constexpr ClassSet bards{Bard, BardPsionicist, FighterBard, RangerBard, ClericBard, MagicianBard, ThiefBard,
    PsionicistBard};
// clang-format on

}  // namespace classes

struct ClassScores {
    ClassSet classes;
    Scores scores;
};

// The highest scores among all the rows that name the class.
Scores highestfor(std::span<const ClassScores> table, classcode charclass);

// A few races have minimums of their own.
Scores classminimums(classcode charclass, racecode race = racecode::Human);

}  // namespace stargen::stage1
