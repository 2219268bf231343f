/*
 * Puts together the front of the sheet by calling one block after another on the same Writer, so
 * the order of the calls is the order on paper.
 */
#include "stage4/front/front.h"

#include "core/rules/sub_abilities.h"
#include "core/sheet/sheet_identity.h"
#include "stage4/combat/armor_class.h"
#include "stage4/combat/attacks.h"
#include "stage4/combat/to_hit.h"
#include "stage4/combat/weapon_mastery.h"
#include "stage4/front/ability_block.h"
#include "stage4/front/encumbrance.h"

namespace stargen::stage4 {
namespace {

// Armor Class Improvement gains a step for every two priest levels.
int improvementsteps(const Character& c) { return c.acimprovement ? std::min(c.priestlevel / 2, 8) : 0; }

void armorclassline(const Character& c, Writer& sheet) {
    // Lower is better, so the improvement is subtracted for the second figure. With an ac of 4 and
    // priest level 5 the steps are 5 / 2 = 2, which gives 2; from level 16 they stay at 8.
    const int ac = c.armorclass + dexdefense[c.balance];
    sheet.line("Armor Class:  ", padstring(ac), ac - improvementsteps(c), frombehind(c));
    sheet.line();
}

}  // namespace

void sheetfront(Character& c, Writer& sheet) {
    identitylines(c, sheet);
    armorclassline(c, sheet);
    abilityscores(c, sheet);
    measurelines(c, sheet);
    encumbrance(c, sheet);
    attacksperround(c, sheet);
    sheet.line();
    tohittable(c, sheet);
    weaponmastery(c, sheet);
    strengthtable(c, sheet);
}

}  // namespace stargen::stage4
