/*
 * Sends each marker of the template to the function that writes its section. The end marker writes
 * nothing, and readtemplate already stops before passing it on.
 */
#include "stage5/sections.h"

#include "stage5/factions.h"
#include "stage5/off_races.h"
#include "stage5/ravenloft_checks.h"
#include "stage5/spells/spells.h"

namespace stargen::stage5 {

void writesection(markercode marker, const Character& c, Writer& sheet) {
    // Without a default, a new marker writes nothing until it has a case here.
    switch (marker) {
        case markercode::OffRaces: return offraces(c, sheet);
        case markercode::Spells: return spells(c, sheet);
        case markercode::Factions: return factions(c, sheet);
        case markercode::Ravenloft: return ravenloftchecks(c, sheet);
        case markercode::End: return;
    }
}

}  // namespace stargen::stage5
