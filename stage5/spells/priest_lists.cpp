/*
 * Prints the priest spells of one level, skipping those whose condition this priest does not meet.
 */
#include "stage5/spells/priest_lists.h"

namespace stargen::stage5 {

void priestspelllevel(Priest& priest, int spelllevel, Writer& sheet) {
    const Array<PriestList, 1, 7> lists{priestspells1, priestspells2, priestspells3, priestspells4,
                                        priestspells5, priestspells6, priestspells7};
    // The level is the index itself, so it must lie between 1 and 7.
    for (const PriestSpell& spell : lists[spelllevel]) {
        if (!spell.when(priest)) continue;
        // Set before the line is written, so a spell's own write function already finds the mark.
        if (spell.listed) priest.*spell.listed = true;
        if (spell.write) {
            spell.write(priest, spell.text, sheet);
        } else {
            spellline(priest, priestindent, spell.text, spell.after, sheet);
        }
    }
}

}  // namespace stargen::stage5
