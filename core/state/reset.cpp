/*
 * Clears chosen parts of a Character and leaves its other fields as they stand.
 */
#include "core/state/reset.h"

namespace stargen {

void resetdeitypowers(Character& c) {
    c.focus = focuscode::NoFocus;
    if (!c.offworldclergy) reset<Concerns>(c);
}

void clearclassflags(Character& c) {
    reset<ClassFlags>(c);
    c.specialty = schoolcode::NoSpecialty;
}

}  // namespace stargen
