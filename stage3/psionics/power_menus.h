// The screens from which a science or a devotion is chosen for a level. Each ends with its prompt.
#pragma once

#include "core/rules/psionic_powers.h"
#include "core/screens/menu.h"

namespace stargen::stage3 {

void showsciencemenu(Screen& screen, const Menu<Power>& menu, int level);
// The more entries there are, the more columns and the shorter the names.
void showdevotionmenu(Screen& screen, const Menu<Power>& menu, int level);

}  // namespace stargen::stage3
