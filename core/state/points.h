#pragma once

#include "core/base/number.h"

namespace stargen {

struct Points {
    Integer charpoints;  // unspent; standard packages may take it below zero
    Integer disadvpoints, extradisadv, unlistedpoints, wizarddisadv, priestdisadv, wizardadv, priestadv;

    bool operator==(const Points&) const = default;
};

}  // namespace stargen
