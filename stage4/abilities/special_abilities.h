#pragma once

#include "core/base/dice.h"
#include "core/handoff/template_writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The second section of the sheet: race, looks, career, personality and all that the character can do.
void specialabilities(Character& c, TemplateWriter& sheet, Dice& dice);

}  // namespace stargen::stage4
