#include "stage5/spells/spells.h"

#include "core/rules/levels.h"
#include "core/rules/specials.h"
#include "stage5/spells/priest_sections.h"
#include "stage5/spells/spell_box.h"
#include "stage5/spells/spellbook.h"
#include "stage5/spells/turning.h"

namespace stargen::stage5 {
namespace {

bool castspriestspells(const Character& c) {
    return c.ispriest || c.isminorpriest || c.priestlywizard || c.udpriestspells ||
           hasspecial(c, specialcode::PriestlyPsionicist);
}

}  // namespace

void spells(Character c, Writer& sheet) {
    // The group levels that were handed off may be those of any row of the level table.
    computelevels(c, c.level);

    if (castspriestspells(c)) clericspells(c, sheet);
    if (c.ispaladin) paladinspells(c, sheet);
    if (c.solamnicknight) knightspells(c, sheet);
    if (c.isranger && c.rangerpriestspells) rangerspells(c, sheet);
    if (c.ispriest) turnundead(c, sheet);
    if (c.iswizard || c.udwizardspells || isminorcaster(c)) spellbook(c, sheet);
    if (c.isbard && !c.iswizard) bardspells(c, sheet);
}

}  // namespace stargen::stage5
