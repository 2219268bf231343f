#pragma once

#include <string_view>

#include "core/state/character.h"
#include "stage2/priests/sphere_access.h"

namespace stargen::stage2 {

struct KrynnGod {
    std::string_view name;
    Flag served;
    FocusSet concerns;
    Flag overundead = nullptr;  // the power to turn or to command them
    bool fighterprofs = false;
    SphereAccess spheres;  // besides All, which every god grants
};

using Pantheon = Array<KrynnGod, 1, 7>;

// The gods of good, of neutrality or of evil.
const Pantheon& pantheon(aligncode alignment);

void servegod(Character& c, const KrynnGod& god);
// Takes back what the character's god, if it has one, has granted.
void leavegod(Character& c);

SphereAccess krynnspheres(const Character& c);

}  // namespace stargen::stage2
