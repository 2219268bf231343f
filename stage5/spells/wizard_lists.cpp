/*
 * One box is carried through a level's list, so what a spell shows can depend on the spells before
 * it.
 */
#include "stage5/spells/wizard_lists.h"

namespace stargen::stage5 {
namespace {

constexpr int emptyboxes = 5;

void takesteps(const Character& c, const WizardSpell& spell, SpellBox& box) {
    // The first step's condition is not looked at here, so the box starts over even if that step
    // is then passed over.
    if (spell.steps.front().code != boxcode::NoStep && !spell.continues) box.forbiddenbox();
    for (const BoxStep& step : spell.steps) {
        if (!step.when || step.when(c)) box.apply(step.code);
    }
}

}  // namespace

void wizardspelllevel(const Character& c, int spelllevel, Writer& sheet) {
    const Array<WizardList, 1, 9> lists{wizardspells1, wizardspells2, wizardspells3, wizardspells4, wizardspells5,
                                        wizardspells6, wizardspells7, wizardspells8, wizardspells9};
    SpellBox box(c, spelllevel);
    for (const WizardSpell& spell : lists[spelllevel]) {
        takesteps(c, spell, box);
        if (spell.when && !spell.when(c)) continue;
        // A spell with no box of its own is left out while the box's text is empty.
        if (spell.text.starts_with('[')) {
            spellline(c, "", spell.text, spell.after, sheet);
        } else if (!box.text().empty()) {
            spellline(c, box.text(), spell.text, spell.after, sheet);
        }
    }
    for (int n = 0; n < emptyboxes; ++n) sheet.line("[ ]");
}

}  // namespace stargen::stage5
