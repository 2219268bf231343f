// The areas of concern of a deity or a sect. Each focus owns one; Sanity has no focus and comes with Madness.
#pragma once

#include <string_view>
#include <vector>

#include "core/state/character.h"

namespace stargen {

bool hasconcern(const Character& c, focuscode area);
// Whether any of these areas is held: `hasconcern(c, {War, Hate})`.
bool hasconcern(const Character& c, const FocusSet& areas);
void grantconcern(Character& c, focuscode area);

// The areas held, by the names that a sect's list gives them.
std::vector<std::string_view> concernlabels(const Character& c);

}  // namespace stargen
