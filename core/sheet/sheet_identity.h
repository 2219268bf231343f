// The lines of a template by which stage 5 knows it for its character's: who the character is, and the lines that end
// it. Stage 4 writes them in their places among its own.
#pragma once

#include <string>
#include <vector>

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen {

// The title block, and who the character is from the name down to the hit points.
void identitylines(const Character& c, Writer& sheet);
// The six scores, with their halves if the campaign uses them.
void scorelines(const Character& c, Writer& sheet);
// Age, height and weight.
void measurelines(const Character& c, Writer& sheet);
// What ends every template before its end line.
void closinglines(const Character& c, Writer& sheet);

// What stage 4 works out from the record before it writes the template, as far as these lines show it: the weight
// allowance, for which a half that is not 18 loses its percentile.
void settleidentity(Character& c);

// Those lines as stage 4 writes them for a character as loaded, in runs: the first run begins the template, the last
// ends it, and the others stand whole between them in this order.
std::vector<std::vector<std::string>> identityruns(const Character& loaded);

}  // namespace stargen
