#pragma once

#include "core/state/character.h"

namespace stargen {

// Of any of the four kinds.
inline bool ischronomancer(const Character& c) {
    return c.chronokind != chronocode::NoChronomancy && c.chronokind != chronocode::NotAllowed;
}

// The single-class wizards of one school each, the elementalists and wild mages among them.
inline constexpr ClassSet specialistwizards = ClassSet::range(classcode::Abjurer, classcode::Transmuter) |
                                              ClassSet::range(classcode::FireWizard, classcode::WaterWizard) |
                                              ClassSet::range(classcode::Alchemist, classcode::SongWizard) |
                                              ClassSet::range(classcode::Dimensionalist, classcode::Artificer) |
                                              ClassSet{classcode::IceWizard, classcode::WildMage};

// Sets the group and sub-class flags of one class, and clears none. A fixed combination sets nothing: its component
// classes are given one by one.
void setclassflags(Character& c, classcode argclass);

// Derives the sub-class flags that follow from the group flags once the classes are set: a wizard without a school is
// a magician unless he deals in time or is an arcanist, a rogue who is no bard a thief, a plain warrior a fighter.
void setsubclassflags(Character& c);

// Sets `specialty` for the class of a specialist wizard; any other class leaves it as it is.
void specialistschool(Character& c, classcode argclass);

// The single class of a wizard who specialises in this school.
classcode specialistclass(schoolcode school);

// Takes the specialist's title from `packagechoice` and puts it into the names of the combinations with a wizard.
void specialistnames(Character& c);

// Decides between holy water, unholy water and fruit juice.
void clericalignment(Character& c);

}  // namespace stargen
