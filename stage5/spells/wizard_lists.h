// The nine lists of wizard spells, for the spellbook and for the bard.
#pragma once

#include <span>

#include "core/rules/class_flags.h"
#include "stage5/spells/spell_box.h"
#include "stage5/spells/spell_line.h"

namespace stargen::stage5 {

struct BoxStep {
    constexpr BoxStep(boxcode action = boxcode::NoStep, Condition test = nullptr) : code(action), when(test) {}

    boxcode code;
    Condition when;
};

// The steps are taken in order, whether or not the spell is listed. A spell without steps shows the box as the spells
// before it left it, unless its text begins with a box of its own.
struct WizardSpell {
    std::string_view text;
    Notes after;
    Condition when = nullptr;  // always, if there is none
    std::array<BoxStep, 7> steps;
    bool continues = false;  // the steps act on the box of the spell before, not on a new one
};

inline bool inplanescape(const Character& c) { return c.milieu == milieucode::Planescape; }
inline bool withspellsandmagic(const Character& c) { return c.usespellsmagic; }

// Chronomancers have spells of their own, and learn some of the common ones at other levels.
inline bool nochronomancer(const Character& c) { return !ischronomancer(c); }

template <schoolcode... specialties>
bool specialist(const Character& c) {
    return oneof(c.specialty, {specialties...});
}

// The step for a spell that these specialists start with.
template <schoolcode... specialties>
inline constexpr BoxStep knownby{boxcode::Known, specialist<specialties...>};

using WizardList = std::span<const WizardSpell>;
extern const WizardList wizardspells1, wizardspells2, wizardspells3, wizardspells4, wizardspells5, wizardspells6,
    wizardspells7, wizardspells8, wizardspells9;

// Writes the spells of one level with their boxes, and empty boxes for the spells found later.
void wizardspelllevel(const Character& c, int spelllevel, Writer& sheet);

}  // namespace stargen::stage5
