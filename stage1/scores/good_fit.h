// The marks that recommend a race or a class for the scores.
#pragma once

#include "core/screens/screen.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// The groups that the scores lean to; there may be several.
bool preferwarrior(const Character& c);
bool preferrogue(const Character& c);
bool preferwizard(const Character& c);
bool preferpriest(const Character& c);

// A star for a good fit, and otherwise a blank. Scores that are all 18, or not rolled yet, recommend nothing.
char goodfitstar(const Character& c, bool goodfit);
void showgoodfitlegend(const Character& c, Screen& screen);

}  // namespace stargen::stage1
