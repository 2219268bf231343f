#pragma once

#include "core/base/dice.h"
#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// What the kit gives and what it costs; nothing without a kit.
void kitbenefits(const Character& c, Writer& sheet);

// Rolls the money with which the character set out. It is written down and not kept.
void startingmoney(const Character& c, Writer& sheet, Dice& dice);

}  // namespace stargen::stage4
