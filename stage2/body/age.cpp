/*
 * Fills in the familiar, colouring, hair and age of a character from dice and tables. rollage runs
 * the steps in a fixed order, and since they draw on the same dice, moving a step changes which
 * draws the later ones get. The looks go by race, sex and milieu, and the age by a table row found
 * by race.
 */
#include "stage2/body/age.h"

#include "core/appearance/coloring.h"

namespace stargen::stage2 {
namespace {

using enum racecode;

struct Animal {
    std::string_view name;
    bool bites = false;
};

// The indexes start at 0, so pickfamiliar can use its draw as it is. The upper bound has to grow
// with the list.
constexpr Array<Animal, 0, 18> familiars{{"bat"},           {"cat", true},   {"chipmunk"},    {"dove"},
                                         {"dog", true},     {"fox", true},   {"hawk", true},  {"lizard"},
                                         {"monkey"},        {"otter"},       {"owl", true},   {"rabbit"},
                                         {"raccoon", true}, {"raven", true}, {"rat", true},   {"non-poisonous snake"},
                                         {"squirrel"},      {"toad"},        {"weasel", true}};

// {90, 2, 20} stands for 90 years plus two twenty-sided dice, so 92 to 130.
struct Lifespan {
    int years, dice, sides;  // the dice are added to the years
};

struct RaceAge {
    int baseage;
    Lifespan maxage;
    RaceSet races;
};

// The rules give no ages for the races that are missing here.
constexpr RaceAge ages[] = {
    {.baseage = 15,
     .maxage = {90, 2, 20},
     .races = {Human, HalfOrc, HalfOgre, Giff, Githzerai, Minotaur, Swanmay, Bariaur, Tiefling, Aasimar, Firbolg,
               Verbeeg, Voadkyn}},
    {.baseage = 15, .maxage = {125, 3, 20}, .races = {HalfElf, Shedu, Lammasu, Githyanki}},
    {.baseage = 100, .maxage = {351, 3, 100}, .races = {Elf}},
    {.baseage = 40, .maxage = {250, 2, 100}, .races = {Dwarf}},
    {.baseage = 60, .maxage = {200, 3, 100}, .races = {Gnome}},
    {.baseage = 20, .maxage = {100, 1, 100}, .races = {Halfling}},
    {.baseage = 15, .maxage = {49, 1, 24}, .races = {Aarakocra}},
    {.baseage = 15, .maxage = {74, 1, 40}, .races = {Alaghi}},
    {.baseage = 10, .maxage = {64, 1, 20}, .races = {Bugbear}},
    {.baseage = 10, .maxage = {15, 1, 20}, .races = {Bullywug}},
    {.baseage = 18, .maxage = {59, 1, 20}, .races = {Centaur}},
    {.baseage = 7, .maxage = {32, 1, 4}, .races = {Flind, Gnoll, ThriKreen}},
    {.baseage = 12, .maxage = {39, 1, 20}, .races = {Goblin}},
    {.baseage = 14, .maxage = {39, 1, 20}, .races = {Hobgoblin}},
    {.baseage = 12, .maxage = {49, 1, 20}, .races = {Kobold}},
    {.baseage = 15, .maxage = {109, 1, 20}, .races = {LizardFolk}},
    {.baseage = 6, .maxage = {39, 1, 10}, .races = {MongrelFolk}},
    {.baseage = 15, .maxage = {89, 1, 40}, .races = {Ogre}},
    {.baseage = 10, .maxage = {34, 1, 10}, .races = {Orc}},
    {.baseage = 20, .maxage = {99, 1, 100}, .races = {Satyr}},
    {.baseage = 12, .maxage = {69, 1, 40}, .races = {Wemic}},
};

void pickfamiliar(Character& c, Dice& dice) {
    c.familiarkind = dice.random(familiars.size());
    // With a wizardlevel of 3, a draw of 4 gives 7 points.
    c.familiarhp = c.wizardlevel + dice.between(2, 5);
    c.familiaranimal = familiars[c.familiarkind].name;
    c.familiarbites = familiars[c.familiarkind].bites;
}

int rollcoloring(const Character& c, Dice& dice) {
    switch (c.race) {
        // Oriental humans get a fixed value and use up no roll.
        case Human: return c.milieu == milieucode::Oriental ? 15 : dice.roll(20);
        case HalfElf:
        case Dwarf: return dice.roll(10);
        // A draw of 0 is raised to 1, so that no elf falls below the lowest roll of the other
        // races.
        case Elf: return std::max(dice.random(8), 1);
        case Gnome:
        case HalfOrc: return dice.between(5, 9);
        default: return dice.roll(14);
    }
}

int rollhairgrowth(const Character& c, Dice& dice) {
    // Women are settled before the switch: dwarves get 1 or 2 and the others 0, so the values
    // below do not apply to them.
    if (c.sex == sexcode::Female) return c.race == Dwarf ? dice.roll(2) : 0;
    switch (c.race) {
        case Elf: return 1;
        case HalfElf: return dice.roll(3);
        case Dwarf:
        case Firbolg: return 5;
        default: return dice.roll(5);
    }
}

void rolllooks(Character& c, Dice& dice) {
    c.coloring = rollcoloring(c, dice);
    c.hairtype = c.hairfoothalfling ? 1 : dice.roll(4);
    c.hairgrowth = rollhairgrowth(c, dice);
    const bool dwarfwoman = c.race == Dwarf && c.sex == sexcode::Female;
    // originlooks comes last, once the ordinary looks are in place. Dwarf women keep the ordinary
    // ones.
    if (c.ravenloftnatives && !dwarfwoman) originlooks(c, dice);
}

}  // namespace

void rollage(Character& c, Dice& dice) {
    pickfamiliar(c, dice);
    rolllooks(c, dice);
    for (const RaceAge& row : ages) {
        // A race found in no row leaves baseage, maxage and age as they were.
        if (!row.races.has(c.race)) continue;
        c.baseage = row.baseage;
        c.maxage = row.maxage.years + dice.roll(row.maxage.dice, row.maxage.sides);
        // The age runs from baseage towards two years short of maxage, which it reaches when level
        // equals levelchoices. With a baseage of 15, a maxage of 110, level 5 and 20 choices, 5 *
        // 93 / 20 rounds to 23 and the age is 38.
        c.age = c.baseage + dividerounding(c.level * (c.maxage - c.baseage - 2), c.levelchoices);
    }
}

}  // namespace stargen::stage2
