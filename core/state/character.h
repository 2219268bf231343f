#pragma once

#include "core/state/abilities.h"
#include "core/state/body.h"
#include "core/state/campaign.h"
#include "core/state/classes.h"
#include "core/state/familiar.h"
#include "core/state/identity.h"
#include "core/state/levels.h"
#include "core/state/magic.h"
#include "core/state/origins.h"
#include "core/state/points.h"
#include "core/state/priesthood.h"
#include "core/state/proficiencies.h"
#include "core/state/psionics.h"
#include "core/state/record_slots.h"
#include "core/state/restrictions.h"
#include "core/state/specials.h"
#include "core/state/thief_skills.h"
#include "core/state/undead.h"
#include "core/state/weapons.h"

namespace stargen {

// Everything about one character, as a plain value: a new one has the defaults, and going back is a copy.
struct Character : Identity,
                   SubRaces,
                   Origins,
                   CampaignOptions,
                   CampaignRaces,
                   Abilities,
                   Classes,
                   ClassFlags,
                   Levels,
                   Points,
                   RacialAbilities,
                   ClassAbilities,
                   Specials,
                   Traits,
                   Restrictions,
                   Handicaps,
                   ArmorLimits,
                   Priesthood,
                   KrynnGods,
                   Concerns,
                   Spheres,
                   Schools,
                   Weapons,
                   WeaponFamiliarity,
                   CombatValues,
                   Proficiencies,
                   ThiefSkills,
                   ThiefTraining,
                   Psionics,
                   UndeadNature,
                   Body,
                   Familiar,
                   RecordSlots {
    bool operator==(const Character&) const = default;
};

// A flag of the character, as a catalogue row names it: `&Character::backstab`.
using Flag = bool Character::*;

// A test of the character in a catalogue row: `.when = WHEN(c.iswizard && !c.noarmor)`.
using Condition = bool (*)(const Character&);
#define WHEN(...) []([[maybe_unused]] const auto& c) -> bool { return __VA_ARGS__; }

// Puts one theme of the character back to its defaults: `reset<Schools>(c)`.
template <class Theme>
void reset(Character& c) {
    static_cast<Theme&>(c) = Theme{};
}

}  // namespace stargen
