#pragma once

#include "core/base/array.h"
#include "core/base/number.h"

namespace stargen {

// Places in the hand-off record that no rule uses. They are read and written back as they stand.
struct RecordSlots {
    bool handedautoall{};  // the dialogue's `autoall`, on its way to the next program
    bool gotnumber{}, thiefphaseflag{}, thiefpointsokay{};
    Integer x, x2, x3, x4, x5, skillpoints, skillchoice, tohitroll, gearweight, backstabmult;
    Integer spareint1, spareint2;
    ShortInt spareshort1;
    Array<Byte, 1, 12> sparebyte;
    Array<bool, 1, 10> spareflag;
    bool spareclassability{};

    bool operator==(const RecordSlots&) const = default;
};

}  // namespace stargen
