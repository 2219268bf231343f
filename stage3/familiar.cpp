/*
 * Decides whether a character has a familiar and what it is like. Once the levels are computed and
 * the class is found able to call one, the user is asked; a yes leads on to the choice of a water
 * animal, where that applies, and then to a roll for psionic talent. The results are kept in the
 * character.
 */
#include "stage3/familiar.h"

#include "core/rules/levels.h"
#include "stage3/psionics/wild_talent.h"

namespace stargen::stage3 {
namespace {

constexpr std::string_view wateranimals[] = {"seahorse", "squid", "octopus", "fish"};

// A bard at rogue level 1 is refused unless it is a MagicianBard, and a dual-class character needs
// a wizard level; other classes pass.
bool cancallfamiliar(const Character& c) {
    if (c.isbard && c.charclass != classcode::MagicianBard && c.roguelevel == 1) return false;
    return c.charclass != classcode::DualClass || c.wizardlevel > 0;
}

bool iswaterminded(const Character& c) {
    return c.aquaticelf || c.concernfreshwater || c.concernfishing || c.concernoceans ||
           oneof(c.race, {racecode::DimernestiElf, racecode::ChaasiElf}) || c.specialty == schoolcode::WaterWizard;
}

// Everyone comes with a land animal already rolled.
void choosefamiliarkind(Character& c, Dialogue& ask) {
    if (!c.conjurationschool || !iswaterminded(c)) return;
    const int kind = ask.number(1, 2, [&] {
        ask.clear();
        ask.lines({"Do you want, as your familiar....", "", "1.  Land animal", "2.  Water animal", ""});
        ask.write("Enter your choice (1-2): ");
    });
    if (kind == 1) return;
    c.familiarbites = true;
    c.familiaranimal = c.concernfreshwater ? "fish" : ask.dice.pick(wateranimals);
}

void familiarwildtalent(Character& c, Dialogue& ask) {
    if (c.nopsionics) return;
    // The chance is asked while it still holds chancenotasked, then kept in the character.
    if (c.familiarwildchance == chancenotasked) {
        c.familiarwildchance = ask.number(1, 100, [&] {
            ask.clear();
            ask.line("What is the percentage change for a wizard's");
            ask.write("  familiar being a psionic wild talent? (1-100): ");
        });
    }
    // With a chance of 30, rolls from 1 to 30 succeed; a chance of 100 cannot fail.
    if (ask.dice.roll(100) <= c.familiarwildchance) c.familiarhastalent = true;
}

}  // namespace

void askfamiliar(Character& c, Dialogue& ask) {
    if (!c.conjurationschool && !c.priestfamiliar) return;
    computelevels(c, c.level);
    if (!cancallfamiliar(c)) return;
    c.hasfamiliar = ask.confirmtyped([&] {
        ask.clear();
        ask.write("Does this character have a familiar? (Y/N) ");
    });
    if (!c.hasfamiliar) return;

    choosefamiliarkind(c, ask);
    familiarwildtalent(c, ask);
    if (c.familiarhastalent) wildtalent(c, ask);
}

}  // namespace stargen::stage3
