#pragma once

#include "core/base/number.h"
#include "core/base/text.h"

namespace stargen {

// Size, age and looks.
struct Body {
    Integer height, heightupper, heightlower;  // in inches: as rolled, and the highest and lowest allowed
    double heightbase{}, heightspread{};
    Integer weight, baseage, age, maxage;
    bool weightgiven{};  // the weight was typed in; not handed off
    Byte coloring, hairtype, hairgrowth;
    Text<80> appearance1, appearance2, appearance3, appearance4;
    bool appearanceflag{};  // the description has been accepted

    bool operator==(const Body&) const = default;
};

}  // namespace stargen
