// The order in which a review lists the abilities held.
#pragma once

#include <span>

#include "core/state/codes/specials.h"

namespace stargen::stage2 {

std::span<const specialcode> racialrevieworder();
std::span<const specialcode> classrevieworder();

}  // namespace stargen::stage2
