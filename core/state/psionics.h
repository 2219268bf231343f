#pragma once

#include "core/base/array.h"
#include "core/base/number.h"
#include "core/base/text.h"
#include "core/state/codes/psionics.h"

namespace stargen {

struct Psionics {
    Array<disciplinecode, 1, 5> psidisciplines;  // in the order taken; the first is the primary one
    Array<attackmodecode, 1, 5> attackmodes;
    Array<defensemodecode, 1, 5> defensemodes;
    ByCode<disciplinecode, bool> disciplinepicked;
    ByCode<attackmodecode, bool> attackpicked;
    ByCode<defensemodecode, bool> defensepicked;
    Byte psiassignlevels;
    bool psiassignall{};

    // The level at which each power of the catalogue was gained; 18 sciences and 55 devotions are handed off.
    ByCode<disciplinecode, Array<Byte, 1, 23>> sciences;
    ByCode<disciplinecode, Array<Byte, 1, 57>> devotions;
    Array<disciplinecode, 1, 30> sciencedisc, devotiondisc;  // what was left to research at each level

    bool haswildtalent{};
    Byte wildodds, wildroll;
    Text<50> wildtalentname;
    bool hairwordset{};  // the wild talent is a Telepathy power

    bool operator==(const Psionics&) const = default;
};

}  // namespace stargen
