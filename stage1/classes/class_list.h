// The numbered list of classes, for the first class and for the later ones of a career.
#pragma once

#include "core/screens/menu.h"
#include "core/state/character.h"

namespace stargen::stage1 {

using ClassMenu = Menu<classcode>;

ClassMenu classmenu(const Character& c, const ClassSet& offered);

// Draws the list in one, two or three columns, and tells where they stand.
Columns showclassmenu(const Character& c, const ClassMenu& menu, Screen& screen);

// Whether this class leads a gnome on to a choice of combinations with it.
bool leadstognomemulticlass(const Character& c, classcode charclass);

}  // namespace stargen::stage1
