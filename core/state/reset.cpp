#include "core/state/reset.h"

namespace stargen {

void resetcharacter(Character& c) {
    Character fresh;
    static_cast<CampaignOptions&>(fresh) = c;
    static_cast<CampaignRaces&>(fresh) = c;
    for (const racecode race : campaignraces) fresh.racename[race] = c.racename[race];
    c = fresh;
}

void racenames(Character& c) {
    for (const racecode race : builtinraces) c.racename[race] = builtinracenames[race];
}

void resetdeitypowers(Character& c) {
    c.focus = focuscode::NoFocus;
    if (!c.offworldclergy) reset<Concerns>(c);
}

void clearclassflags(Character& c) {
    reset<ClassFlags>(c);
    c.specialty = schoolcode::NoSpecialty;
}

}  // namespace stargen
