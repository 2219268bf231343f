#pragma once

#include "core/base/array.h"
#include "core/base/number.h"
#include "core/state/codes/handicaps.h"
#include "core/state/codes/restrictions.h"

namespace stargen {

// The class restrictions taken for points.
struct Restrictions {
    bool chainmailonly{}, priesthd4{}, priesthd6{}, priestfightsmage{}, priestfightsrogue{}, priestweaponsonly{};
    bool learnpenalty15{}, learnpenalty25{}, leatheronly{}, noabjuration{}, noarmor{}, noconjuration{}, nodivination{};
    bool noenchantment{}, noillusion{}, noinvocation{}, nomagicarmor{}, nomagicweapons{}, nomagicarms{}, nomissiles{};
    bool nonecromancy{}, nopotions{}, nowealth{}, norings{}, noshield{}, noalteration{}, studdedonly{};
    bool thiefweaponsonly{}, weaponlesswizard{}, weaponlesspriest{};

    bool operator==(const Restrictions&) const = default;
};

struct Handicaps {
    ByCode<disadvantagecode, bool> handicap;  // the standard handicaps
    ByCode<handicapcode, Byte> handicapslot;  // the dual-class phase that took the restriction; 27 are handed off

    bool operator==(const Handicaps&) const = default;
};

// The other reasons to go without armour or a shield.
struct ArmorLimits {
    bool weaknoarmor{}, weaknoshield{}, racenoarmor{}, classnoarmor{}, classnoshield{}, classstuddedonly{}, chainonly{};
    bool classleatheronly{}, nonmetalarmor{}, sectnoarmor{}, sectnoshield{}, sectleatheronly{}, sectnonmetal{};
    bool sectstuddedonly{}, sectchainonly{}, weaponnoshield{};

    bool operator==(const ArmorLimits&) const = default;
};

}  // namespace stargen
