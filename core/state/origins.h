#pragma once

#include "core/base/text.h"
#include "core/state/codes/settings.h"

namespace stargen {

// Where a character of the planes, or of Ravenloft, comes from.
struct Origins {
    bool planar{}, clueless{};
    planecode homeplane{};
    Text<40> homeplanename = "Home Plane";
    factioncode faction{};
    Text<40> factionname = "-";

    bool ishalfvistani{};
    heritagecode heritage{};
    domaincode domain{};
    Text<11> domainname = "Domain Name";

    bool operator==(const Origins&) const = default;
};

}  // namespace stargen
