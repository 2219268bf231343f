#pragma once

#include "core/base/array.h"
#include "core/base/number.h"
#include "core/base/text.h"
#include "core/state/codes/proficiencies.h"

namespace stargen {

struct Proficiencies {
    ByCode<profcode, bool> hasprof;
    ByCode<profcode, ShortInt> profcost, profbase, profmod;
    Byte multitalented;  // how many were bought
    ProfSet proflisted;  // those that had a number in the purchase menu; not handed off

    // The languages, instruments, mounts and so on, by name and rating. The names after the 60th are not handed off.
    Array<Text<25>, 1, 66> profspecific;
    Array<Byte, 1, 66> profrating;
    Byte langnum;
    ShortInt anclan, futlan, anchist, futhist, modlan, instruments, trainanimals, airmounts, landmounts, sports;
    ShortInt survplanes, fortel;

    ByCode<hiprofcode, bool> hashiprof;
    ByCode<hiprofcode, ShortInt> hiprofcost, hiprofrating, hiprofmod;

    bool operator==(const Proficiencies&) const = default;
};

}  // namespace stargen
