// The terms in which the tables of offers speak of a character.
#pragma once

#include "core/rules/class_flags.h"
#include "core/rules/concerns.h"
#include "core/rules/specials.h"

namespace stargen::stage2 {

// A character has no race while class points are spent by the book, and no class while race points are.
struct Buyer : Character {
    Buyer(const Character& c, Bought as) : Character(c), racial(as == Bought::WithRace) {}

    bool is(const RaceSet& races) const { return races.has(race); }
    bool livesin(const MilieuSet& eras) const { return eras.has(milieu); }
    bool studies(const SchoolSet& specialties) const { return specialties.has(specialty); }
    bool serves(const FocusSet& areas) const { return hasconcern(*this, areas); }

    bool racial;                                 // is buying racial abilities
    bool classwares = !racial || spendanything;  // is buying class abilities, which a free build sells with the others
    bool focused = focus != focuscode::NoFocus;
    bool nonadventurer = npcgrade != gradecode::NoGrade;
    bool chronomancer = ischronomancer(*this);
    bool fighterlike = isfighter || chronokind == chronocode::TemporalChampion;
    bool thieflike = isthief || chronokind == chronocode::TemporalRaider;
    bool druidlike = isdruid || isshaman;

    // Being undead, a tinker or a psionic undead counts only for class abilities.
    bool undead = !racial && charclass == classcode::Undead;
    bool tinker = !racial && charclass == classcode::Tinker;
    bool psionic = ispsionicist || (!racial && udpsionicist);

    bool crossclassthief = classwares && maylearnthiefskills();  // pays more for them than a thief does

private:
    bool maylearnthiefskills() const {
        using enum classcode;
        using enum racecode;
        return oneof(racecopy, {Human, HalfElf, Dwarf, Gnome, Halfling}) &&
               (oneof(charclass, {Fighter, Magician, Illusionist, Bard, Psionicist, Avenger}) ||
                (charclass == Paladin && focus == focuscode::Generic));
    }
};

using BuyerTest = bool (*)(const Buyer&);

// A fixed number of points, or one that depends on the buyer: `PRICE(c.isranger ? 5 : 10)`.
class Price {
public:
    constexpr Price(int points) : points_(points) {}
    constexpr explicit Price(int (*rule)(const Buyer&)) : rule_(rule) {}

    int operator()(const Buyer& buyer) const { return rule_ ? rule_(buyer) : points_; }

private:
    int points_ = 0;
    int (*rule_)(const Buyer&) = nullptr;
};
#define PRICE(...) Price([](const Buyer& c) -> int { return __VA_ARGS__; })

}  // namespace stargen::stage2
