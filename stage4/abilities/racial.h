#pragma once

#include "core/handoff/template_writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// What racial points bought and what the sub-race costs or, for an off-world race, the place where stage 5 tells it.
void racialabilities(const Character& c, TemplateWriter& sheet);

// How the race is regarded. A short sheet keeps only the line on raising the dead.
void racenotes(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
