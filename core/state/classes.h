#pragma once

#include "core/base/array.h"
#include "core/base/number.h"
#include "core/base/text.h"
#include "core/state/codes/classes.h"
#include "core/state/identity.h"
#include "core/state/names.h"

namespace stargen {

struct Classes {
    classcode charclass{};
    ByCode<classcode, Text<27>> classname = startingnames<classcode, 27>(builtinclassnames);
    schoolcode specialty{};
    schoolcode packagechoice{};  // a copy of `specialty` that outlives `clearclassflags`; not handed off
    Text<12> specialtyname;
    chronocode chronokind{};
    gradecode npcgrade{};
    bool whiterobe{}, redrobe{}, blackrobe{}, solamnicknight{};
    kitnum kit{};
    ByCode<kitnum, bool> kitflag;

    // The phases of a dual-class character, and the levels spent in the first three.
    classcode jawb1{}, jawb2{}, jawb3{}, jawb4{};
    Byte jawblevels1, jawblevels2, jawblevels3;
    bool dualclassnewtables{};  // the new class's tables apply while the old one is suspended
    classcode advancingclass{}, suspendedclass1{}, suspendedclass2{}, suspendedclass3{};

    bool operator==(const Classes&) const = default;
};

// The groups and sub-classes that a character belongs to.
struct ClassFlags {
    bool iswarrior{}, isfighter{}, isranger{}, ispaladin{};
    bool ispriest{}, isdruid{}, iscrusader{}, ismonk{}, isshaman{}, isanchorite{};
    bool isrogue{}, isthief{}, isbard{}, isgypsy{};
    bool iswizard{}, ismagician{}, isarcanist{};
    bool ispsionicist{}, isavenger{};

    bool operator==(const ClassFlags&) const = default;
};

}  // namespace stargen
