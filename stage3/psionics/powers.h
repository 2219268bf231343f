#pragma once

#include <set>

#include "core/rules/psionic_powers.h"
#include "core/screens/dialogue.h"
#include "core/screens/menu.h"

namespace stargen::stage3 {

// Takes a psionicist's sciences and devotions one at a time, and keeps the disciplines in balance.
class PowerChooser {
public:
    PowerChooser(Character& c, Dialogue& ask) : c_(c), ask_(ask) {}

    // Offers the powers of one kind that are open at a level, and records the one chosen.
    void choose(PowerKind kind, int level);

private:
    CodeSet<disciplinecode> opendisciplines(PowerKind kind, int level) const;
    bool qualifies(const Power& power, int level) const;
    Menu<Power> buildmenu(PowerKind kind, int level) const;

    Character& c_;
    Dialogue& ask_;
    std::set<std::string_view> held_;
    ByCode<disciplinecode, int> sciencesperdisc_, devotionsperdisc_;  // research counts each time it is taken
};

}  // namespace stargen::stage3
