// The descriptions of the furred, scaled, feathered and hairless races.
#pragma once

#include "core/appearance/description.h"

namespace stargen {

// Each of these takes a Description and returns nothing, so all fit the Looks pointer that
// racelooks hands out, and related races can share one, as Flind and Gnoll share gnolllooks.
void aarakocralooks(Description& d);
void alaghilooks(Description& d);
void bugbearlooks(Description& d);
void bullywuglooks(Description& d);
void caninelooks(Description& d);
void gifflooks(Description& d);
void gnolllooks(Description& d);
void goblinlooks(Description& d);
void koboldlooks(Description& d);
void lizardlooks(Description& d);
void mongrellooks(Description& d);
void ogrelooks(Description& d);
void thrikreenlooks(Description& d);
void voadkynlooks(Description& d);
void wemiclooks(Description& d);

}  // namespace stargen
