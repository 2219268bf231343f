/*
 * Gives a Ravenloft character its origin: half-Vistani blood and a tribe where they apply, then a
 * domain. vistaniheritage runs the questions in that order because some domains are listed
 * according to the answer about Vistani blood. The tribe is limited by ability scores, while race
 * and conditions merely shape the list of domains. The chosen domain also replaces c.milieu, so
 * code that reads the milieu afterwards sees the domain's era.
 */
#include "stage1/origins/ravenloft.h"

#include "core/screens/menu.h"
#include "stage1/prompts.h"

namespace stargen::stage1 {
namespace {

using enum racecode;
using enum milieucode;

// `when` must hold for the tribe to be offered; without one the tribe is open to every
// half-Vistani.
struct Tribe {
    std::string_view name;
    Condition when = WHEN(true);
};

// With strength 8, dexterity 8 and intelligence 9, Kamil is closed, while Corvara, Canjar and
// Zarovan are open. Three tribes have no condition, so there is always something to choose.
constexpr ByCode<heritagecode, Tribe> tribes{
    {"Kamil", WHEN(c.strength >= 9 || c.dexterity >= 9)},
    {"Equaar"},
    {"Vatraska"},
    {"Naiat"},
    {"Corvara", WHEN(c.strength >= 9 || c.dexterity >= 9 || c.intelligence >= 9)},
    {"Canjar", WHEN(c.intelligence >= 9)},
    {"Zarovan", WHEN(c.intelligence >= 9)},
};

// The races and the condition only decide whether a domain is listed; any domain may be chosen.
struct Domain {
    std::string_view name, description;
    milieucode era;
    RaceSet races;
    Condition when = WHEN(true);
};

// The commonest set of races in the table below; rows add to it with `|`.
constexpr RaceSet usualthree{Human, HalfElf, Halfling};

// Two rows share the name Pharazian, so c.domainname cannot tell them apart and c.domain is needed
// for that.
constexpr ByCode<domaincode, Domain> domains{
    {"Abber Nomad", "Nightmare Lands", StoneAge, {Human, HalfElf}},
    {"Barovia", "Balkan vampire", LateMedieval, {Dwarf}},
    {"Barovian", "Balkan secular", LateMedieval, usualthree},
    {"Borcan", "medieval Russia", EarlyModern, usualthree},
    {"Cavitus", "Grayhawk, Vecna", LateMedieval, {Human, Kobold}},
    {"Dementlieu", "genteel", VictorianEra, usualthree},
    {"Falkovnian", "military rule", LateMedieval, {Human}},
    {"G'Henna", "idol cult", RomanEra, {Human, HalfElf, MongrelFolk}},
    {"Gundarakite", "Balkan pious", LateMedieval, usualthree},
    {"Har'Akir", "ancient Egypt", BronzeAge, usualthree},
    {"Hazlan", "Toril, Thay", LateMedieval, RaceSet::range(Elf, Campaign5)},
    {"Invidian", "medieval Italy", EarlyModern, usualthree, WHEN(!c.ishalfvistani)},
    {"Kartakan", "music", LateMedieval, usualthree},
    {"Kalidnay", "Dark Sun", StoneAge, {Human, HalfElf, Elf, Dwarf, Halfling, Aarakocra}},
    {"Lamordia", "\"Frankenstein\"", VictorianEra, usualthree},
    {"Mordent", "1800's England", VictorianEra, {Human}},
    {"Mulan", "rich of Hazlan", LateMedieval, {Human, HalfElf}},
    {"Necropolis", "was \"Darkon\"", LateMedieval, RaceSet::range(Human, Campaign5)},
    {"Nosos", "pollution", VictorianEra, usualthree},
    {"Nova Vaasan", "1600's Russia", LateMedieval, usualthree | RaceSet{Gnome}},
    {"Odiare", "evil toys", LateMedieval, {Human}, WHEN(!c.ishalfvistani)},
    {"Paridon", "early-modern city", EarlyModern, usualthree},
    {"Pharazian", "near-East city", MiddleEast, usualthree},
    {"Pharazian", "near-East nomads", MiddleEast, usualthree},
    {"Rashimi", "poor of Hazlan", LateMedieval, {Human, HalfElf}},
    {"Richemulot", "rat-infested", EarlyModern, usualthree, WHEN(c.strength >= 10)},
    {"Sebuan", "desert savages", StoneAge, usualthree},
    {"Sithican", "Dragonlance", Dragonlance, {Human, HalfElf, Elf}},
    {"Souragne", "Louisiana", EarlyModern, usualthree | RaceSet{Goblin}},
    {"Tepestani", "rustic poor", DarkAges, usualthree | RaceSet{Dwarf, Gnome}},
    {"Tovag", "Grayhawk, Kas", Crusades, RaceSet::range(Human, Halfling), WHEN(!c.ishalfvistani)},
    {"Valachan", "Afro-Caribbean", Crusades, usualthree | RaceSet{Gnome}},
    {"Vechor", "rustic", RomanEra, usualthree},
    {"Vorostokov", "Siberia", DarkAges, usualthree},
};

bool askhalfvistani(Dialogue& ask) {
    return ask.confirmtyped([&] {
        ask.clear();
        ask.write("Half-Vistani? (Y/N) ");
    });
}

void choosetribe(Character& c, Dialogue& ask) {
    // The same test filters the answers and the menu.
    const auto offered = [&](heritagecode tribe) { return tribes[tribe].when(c); };
    c.heritage = choosecode<heritagecode>(ask, offered, [&] {
        ask.clear();
        for (const heritagecode tribe : every<heritagecode>) {
            // A tribe that is not offered still takes up a blank line, which holds the others in
            // place.
            ask.line(offered(tribe) ? numbered(tribe, tribes[tribe].name) : "");
        }
        ask.line();
        ask.write("Choose your heritage: ");
    });
    // The title goes into the entry for Human because no other race gets this far. It changes this
    // character's own copy of the race names, so the next character, copied from the campaign,
    // starts with the plain name.
    c.racename[Human] = concat("Half-Vistani (", tribes[c.heritage].name, ')');
}

void choosedomain(Character& c, Dialogue& ask) {
    // No filter is passed here, so a domain missing from the list can still be entered by number.
    c.domain = chooseanycode<domaincode>(ask, [&] {
        ask.clear();
        Columns::balanced({1, 41}, domains.size()).show(ask, domains.size(), [&](int n) {
            const Domain& domain = domains[codeof<domaincode>(n)];
            // A halfling with strength 9, for instance, does not see Richemulot, which wants 10,
            // though the race fits.
            const bool listed = domain.races.has(c.race) && domain.when(c);
            return listed ? concat(padded(n), ". ", domain.name, " (", domain.description, ')') : "";
        });
        ask.writeat(1, 23, "Choose domain of origin: ");
    });
    c.domainname = domains[c.domain].name;
    // Choosing Har'Akir, for example, turns the character's milieu into BronzeAge.
    c.milieu = domains[c.domain].era;
}

}  // namespace

void vistaniheritage(Character& c, Dialogue& ask) {
    // The && keeps other races from being asked and sets their flag to false. The flag must be set
    // before choosedomain, which hides Invidian, Odiare and Tovag from a half-Vistani.
    c.ishalfvistani = c.race == Human && askhalfvistani(ask);
    if (c.ishalfvistani) choosetribe(c, ask);
    choosedomain(c, ask);
}

}  // namespace stargen::stage1
