/*
 * Draws a random psionic power for a character or its familiar and draws again until the user
 * accepts it. A draw first settles between science and devotion, then picks from the powers of
 * that kind whose text has no square bracket. What is shown is already stored, so a refused talent
 * is simply overwritten by the next.
 */
#include "stage3/psionics/wild_talent.h"

#include "core/rules/psionic_powers.h"
#include "core/rules/psionics.h"

namespace stargen::stage3 {
namespace {

// Nine talents in ten are devotions. None is research or comes from an optional book: those all have brackets.
Power drawpower(Dice& dice) {
    for (;;) {
        const PowerKind kind = dice.onein(10) ? PowerKind::Science : PowerKind::Devotion;
        std::vector<Power> powers = powersof(kind);
        std::erase_if(powers, [](const Power& power) { return contains(power.entry->text, "["); });

        // A withdrawn science is replaced by another science, while a withdrawn devotion sends the
        // draw back to choosing the kind.
        Power power = dice.pick(powers);
        while (kind == PowerKind::Science && power.entry->withdrawn) power = dice.pick(powers);
        if (!power.entry->withdrawn) return power;
    }
}

}  // namespace

void wildtalent(Character& c, Dialogue& ask) {
    if (c.unlimitedlevels) c.psionicmax = maxlevel;
    auto& talent = c.familiarhastalent ? c.wildcattalent : c.wildtalentname;
    const auto show = [&] {
        ask.clear();
        ask.line(c.familiarhastalent ? "Your familiar&s wild psionics: " : "Your wild psionics: ", talent);
        ask.line();
        ask.write("Okay? (Y/N) ");
    };
    do {
        const Power power = drawpower(ask.dice);
        talent = power.entry->text;
        // Set on every draw, so that a refused telepathic talent leaves no trace.
        c.hairwordset = power.discipline == disciplinecode::Telepathy;
        if (c.familiarhastalent) c.wildcatdefense = ask.dice.pick(defensemodenames);
    } while (!ask.confirm(show));
}

}  // namespace stargen::stage3
