// The package screen of each family of classes: the standard package or a class built from parts, then the review.
#pragma once

#include "stage2/packages/visit.h"

namespace stargen::stage2 {

bool fighterpackage(Visit& visit);
bool paladinpackage(Visit& visit);
bool rangerpackage(Visit& visit);

// For clerics too.
bool anchoritepackage(Visit& visit);
// For crusaders, monks and shamans too.
bool druidpackage(Visit& visit);

bool magepackage(Visit& visit);
bool specialistpackage(Visit& visit);
bool chronomancerpackage(Visit& visit);
bool championpackage(Visit& visit);
bool raiderpackage(Visit& visit);

bool thiefpackage(Visit& visit);
bool bardpackage(Visit& visit);
bool psionicistpackage(Visit& visit);

}  // namespace stargen::stage2
