// Schools of magic, and the one school or sphere that comes with a special from the other calling. In a free build
// "x" leaves each menu with `goback` set.
#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// The eight traditional schools, and then the others.
enum class magicschool : std::uint8_t {
    Abjuration = 1,
    Alteration,
    Conjuration,
    Divination,
    Enchantment,
    Illusion,
    Invocation,
    Necromancy,
    Alchemy,
    Artifice,
    Dimension,
    Force,
    Geometry,
    Mental,
    Shadow,
    Song,
};
constexpr magicschool lastcode(magicschool) { return magicschool::Song; }

using MagicSchools = CodeSet<magicschool>;

inline constexpr MagicSchools traditionalschools =
    MagicSchools::range(magicschool::Abjuration, magicschool::Necromancy);
inline constexpr MagicSchools timelessschools{magicschool::Abjuration, magicschool::Conjuration,
                                              magicschool::Necromancy};  // closed to every chronomancer

void grantschools(Character& c, const MagicSchools& granted);

// Opens the traditional schools to a specialist, less those opposed to the specialty.
void standardspecialist(Character& c, Dialogue& ask);
// Sells a magician school after school.
void buyschools(Character& c, Dialogue& ask);
// The school of a wizardly priest or psionicist, or of a minor wizard.
void wizardschool(Character& c, Dialogue& ask);
// The sphere of a priestly wizard or psionicist, or of a minor priest.
void priestspeciality(Character& c, Dialogue& ask);

}  // namespace stargen::stage2
