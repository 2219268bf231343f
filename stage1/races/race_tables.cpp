/*
 * Holds the numbers for each race and turns them into limits, modifiers, strict minimums and score
 * changes. abilitylimits and racialmodifiers take a campaign race's values from the character and
 * the others from the tables here. Two kinds of change are kept apart: racialmodifiers is also
 * what the race list takes off final scores, while applyracialadjustment looks in its own table
 * first and falls back on those modifiers. Tables indexed by a code depend on the order of its
 * enumeration; the others are searched by race.
 */
#include "stage1/races/race_tables.h"

namespace stargen::stage1 {
namespace {

using enum racecode;

// clang-format off
constexpr Array<AbilityLimits, Human, AnimalFolk> builtinlimits{
    // Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma
    {{ 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}},  // Human
    {{ 3, 18}, { 6, 18}, { 6, 18}, { 4, 18}, { 3, 18}, { 3, 18}},  // Half-Elf
    {{ 3, 18}, { 6, 18}, { 7, 18}, { 8, 18}, { 3, 18}, { 8, 18}},  // Elf
    {{ 8, 18}, { 3, 17}, {11, 18}, { 3, 18}, { 3, 18}, { 3, 17}},  // Dwarf
    {{ 6, 18}, { 3, 18}, { 8, 18}, { 6, 18}, { 3, 18}, { 3, 18}},  // Gnome
    {{ 7, 18}, { 7, 18}, {10, 18}, { 6, 18}, { 3, 17}, { 3, 18}},  // Halfling
    {{ 6, 18}, { 3, 17}, { 8, 18}, { 3, 17}, { 3, 14}, { 3, 12}},  // Half-Orc
    {{14, 18}, { 3, 12}, {14, 18}, { 3, 12}, { 3, 12}, { 3, 18}},  // Half-Ogre
    {{ 4, 17}, { 7, 18}, { 6, 18}, { 3, 18}, { 3, 17}, { 3, 18}},  // Aarakocra
    {{10, 18}, { 3, 17}, {12, 18}, { 5, 16}, { 3, 16}, { 3, 16}},  // Alaghi
    {{ 7, 18}, { 8, 17}, { 8, 18}, { 4, 17}, { 3, 18}, { 4, 15}},  // Bugbear
    {{ 6, 18}, { 4, 18}, { 6, 18}, { 4, 17}, { 6, 16}, { 4, 16}},  // Bullywug
    {{11, 18}, { 5, 18}, {10, 18}, { 3, 16}, { 3, 17}, { 3, 18}},  // Centaur
    {{ 7, 18}, { 6, 18}, { 6, 18}, { 3, 16}, { 3, 16}, { 4, 17}},  // Flind
    {{14, 18}, { 3, 15}, {10, 18}, { 3, 15}, { 3, 16}, { 3, 17}},  // Giff
    {{ 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}},  // Githzerai
    {{ 5, 17}, { 5, 18}, { 5, 18}, { 4, 15}, { 3, 16}, { 4, 15}},  // Gnoll
    {{ 5, 16}, { 4, 17}, { 5, 16}, { 3, 18}, { 3, 18}, { 4, 13}},  // Goblin
    {{ 6, 18}, { 6, 18}, { 5, 18}, { 3, 18}, { 3, 18}, { 4, 14}},  // Hobgoblin
    {{ 4, 15}, { 4, 18}, { 5, 16}, { 3, 17}, { 3, 18}, { 3, 14}},  // Kobold
    {{ 8, 18}, { 3, 18}, { 6, 18}, { 3, 17}, { 3, 18}, { 3, 16}},  // Lizard Folk
    {{12, 18}, { 5, 14}, {10, 18}, { 5, 14}, { 5, 16}, { 5, 16}},  // Minotaur
    {{ 6, 17}, { 6, 18}, { 8, 18}, { 4, 17}, { 3, 18}, { 3,  9}},  // Mongrel Folk
    {{14, 18}, { 3,  8}, {12, 18}, { 4, 10}, { 3,  9}, { 4, 10}},  // Ogre
    {{ 5, 17}, { 3, 17}, { 8, 18}, { 3, 16}, { 3, 16}, { 5, 14}},  // Orc
    {{ 6, 18}, { 8, 18}, { 7, 17}, { 4, 18}, { 3, 18}, { 3, 17}},  // Satyr
    {{13, 18}, {12, 18}, {14, 18}, { 9, 18}, {13, 18}, { 9, 18}},  // Swanmay
    {{ 8, 18}, {12, 18}, { 5, 18}, { 5, 18}, { 5, 18}, { 3, 15}},  // Thri-Kreen
    {{10, 18}, { 7, 17}, {11, 18}, { 3, 18}, { 3, 18}, { 3, 18}},  // Wemic
    {{ 8, 18}, { 3, 17}, {10, 18}, { 3, 17}, { 3, 17}, { 3, 17}},  // Bariaur
    {{ 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}},  // Tiefling
    {{ 8, 18}, { 5, 18}, { 5, 18}, {11, 18}, {11, 18}, {13, 18}},  // Aasimar
    {{ 3, 18}, { 3, 18}, {11, 18}, {12, 18}, {12, 18}, { 3, 18}},  // Shedu
    {{ 3, 18}, { 3, 18}, { 3, 18}, {12, 18}, {12, 18}, { 3, 18}},  // Lammasu
    {{13, 18}, { 6, 15}, {12, 18}, { 6, 18}, { 6, 18}, { 3, 14}},  // Firbolg
    {{13, 18}, { 6, 14}, {12, 18}, { 6, 18}, { 6, 18}, { 3, 14}},  // Verbeeg
    {{14, 19}, { 6, 14}, {12, 18}, { 6, 18}, { 6, 18}, { 3, 14}},  // Voadkyn
    {{ 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}},  // Genasi
    {{ 9, 18}, { 3, 18}, { 7, 18}, { 3, 18}, { 3, 18}, { 3, 17}},  // Rogue Modron
    {{ 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}},  // Githyanki
    {{ 3, 18}, { 6, 18}, { 7, 18}, {10, 18}, { 3, 18}, {12, 18}},  // Silvanesti Elf
    {{ 3, 18}, { 6, 18}, { 7, 18}, { 8, 18}, { 3, 18}, { 8, 18}},  // Qualinesti Elf
    {{ 5, 18}, { 6, 18}, { 7, 18}, { 3, 18}, { 8, 18}, { 8, 18}},  // Kagonesti Elf
    {{ 3, 18}, { 9, 18}, { 7, 18}, { 8, 18}, { 8, 18}, { 8, 18}},  // Dargonesti Elf
    {{ 3, 18}, { 9, 18}, { 7, 18}, { 8, 18}, { 8, 18}, { 8, 18}},  // Dimernesti Elf
    {{ 3, 18}, { 6, 18}, { 7, 18}, { 8, 18}, { 3, 18}, { 3, 18}},  // Chaasi Elf
    {{ 6, 18}, { 5, 18}, { 3, 12}, { 3,  9}, { 3,  9}, { 3,  9}},  // Aghar Dwarf
    {{ 8, 18}, { 3, 18}, {11, 18}, { 3, 18}, { 3, 18}, { 3, 16}},  // Hylar Dwarf
    {{ 8, 18}, { 3, 18}, {11, 18}, { 3, 18}, { 3, 18}, { 3, 12}},  // Thiewar Dwarf
    {{10, 18}, { 3, 16}, {11, 18}, { 3, 18}, { 3, 18}, { 3, 15}},  // Daergar Dwarf
    {{ 8, 18}, { 3, 17}, {14, 18}, { 3, 18}, { 3, 18}, { 3, 12}},  // Neidar Dwarf
    {{ 8, 18}, { 3, 18}, {11, 18}, { 3, 18}, { 3, 18}, { 3, 17}},  // Nyglai Dwarf
    {{ 8, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 17}},  // Fienawar Dwarf
    {{ 3, 15}, { 3, 18}, {11, 18}, { 3, 18}, { 3, 18}, { 3, 16}},  // Zakhar Dwarf
    {{ 7, 17}, { 6, 18}, {10, 18}, { 6, 18}, { 3, 16}, { 6, 18}},  // Kender
    {{ 3, 18}, { 3, 15}, { 8, 18}, { 3, 15}, { 3, 15}, { 3, 18}},  // Jarak Sinn
    {{ 3, 18}, { 3, 15}, { 8, 18}, { 3, 15}, { 3, 15}, { 3, 18}},  // Bakali
    {{12, 18}, { 8, 18}, {12, 18}, { 5, 18}, {10, 18}, {15, 18}},  // Irda Ogre
    {{ 6, 18}, { 7, 18}, { 8, 18}, { 8, 18}, { 3, 18}, { 3, 18}},  // Krynn Gnomoi
    {{ 6, 18}, { 7, 18}, { 8, 18}, { 8, 18}, { 3, 18}, { 3, 18}},  // Tinker Gnome
    {{ 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}, { 3, 18}},  // Animal Folk
};

// Rows stand in the order of elementcode and must match the menu's elements table, since a row is
// found by its position. Air trades +1 in Dexterity and Intelligence for -1 in Wisdom and
// Charisma, while Fire and Water change two abilities each.
constexpr ByCode<elementcode, Scores> elementmodifiers{
    {.dexterity = 1, .intelligence = 1, .wisdom = -1, .charisma = -1},  // Air
    {.strength = 1, .constitution = 1, .wisdom = -1, .charisma = -1},   // Earth
    {.intelligence = 1, .charisma = -1},                                // Fire
    {.constitution = 1, .charisma = -1},                                // Water
};

// Rows stand in the order of animalcode, the same as in the menu's animals table. A row moved in
// one and not in the other would give an animal its neighbour's scores. The changes agree with the
// menu's stars: a Cat loses Wisdom, and is starred only below Wisdom 15.
constexpr ByCode<animalcode, Scores> animalmodifiers{
    {.dexterity = 1, .wisdom = -1},                                       // Cat
    {.strength = 1, .charisma = -1},                                      // Crab
    {.dexterity = -1, .wisdom = 1},                                       // Crane
    {.dexterity = -1, .intelligence = 1},                                 // Dog
    {.intelligence = -1, .wisdom = 1},                                    // Duck
    {.intelligence = 1, .wisdom = -1},                                    // Fox
    {.strength = -1, .wisdom = 1},                                        // Goldfish
    {.strength = -1, .dexterity = 1, .intelligence = 1, .charisma = -1},  // Monkey
    {.strength = -1, .dexterity = 1},                                     // Rabbit
    {.strength = 1, .wisdom = -1},                                        // Raccoon
    {.intelligence = 1, .charisma = -1},                                  // Rat
    {.strength = -1, .charisma = 1},                                      // Sparrow
};
// clang-format on

struct RaceScores {
    // The races that share the scores. A race belongs in one row of a table, because scoresfor
    // stops at the first row that has it.
    RaceSet races;
    // Abilities that a row leaves out stay at 0, which means no change in a table of modifiers and
    // no minimum in strictminimums.
    Scores scores;
};

// A race without a row, such as Human or LizardFolk, gets no modifiers. The row with Genasi serves
// until an element is chosen; after that racialmodifiers reads elementmodifiers instead.
// basescores takes these values off final scores, so a change here moves the tests against the
// limits as well as the adjustment.
constexpr RaceScores modifiers[] = {
    {{Elf, SilvanestiElf, QualinestiElf, ChaasiElf}, {.dexterity = 1, .constitution = -1}},
    {{Dwarf, ThiewarDwarf, DaergarDwarf, NeidarDwarf, NyglaiDwarf, ZakharDwarf}, {.constitution = 1, .charisma = -1}},
    {{Gnome, KrynnGnomoi, TinkerGnome}, {.intelligence = 1, .wisdom = -1}},
    {{Halfling, DargonestiElf, DimernestiElf}, {.strength = -1, .dexterity = 1}},
    {{HalfOrc, FienawarDwarf}, {.strength = 1, .constitution = 1, .charisma = -2}},
    {{HalfOgre}, {.strength = 1, .constitution = 1, .intelligence = -1, .charisma = -1}},
    {{Aarakocra}, {.strength = -1, .dexterity = 1, .constitution = -1}},
    {{Alaghi}, {.strength = 2, .intelligence = -2}},
    {{Bugbear, Gnoll}, {.strength = 1, .intelligence = -1, .charisma = -1}},
    {{Bullywug}, {.dexterity = 1, .intelligence = -1, .charisma = -1}},
    {{Centaur}, {.dexterity = -1, .constitution = 1, .wisdom = 1}},
    {{Flind, Orc}, {.strength = 1, .charisma = -1}},
    {{Giff}, {.strength = 1, .dexterity = -1, .intelligence = -1}},
    {{Goblin}, {.strength = -1, .charisma = -1}},
    {{Hobgoblin, Genasi}, {.charisma = -1}},
    {{Kobold}, {.strength = -1, .constitution = -1}},
    {{Minotaur}, {.strength = 2, .constitution = 2, .wisdom = -2, .charisma = -2}},
    {{MongrelFolk}, {.intelligence = -1, .charisma = -1}},
    {{Ogre}, {.strength = 2, .constitution = 2, .intelligence = -2, .charisma = -2}},
    {{Satyr}, {.dexterity = 1, .constitution = 1, .intelligence = -1, .charisma = -1}},
    {{Swanmay}, {.dexterity = 1, .wisdom = 1}},
    {{ThriKreen}, {.dexterity = 1, .intelligence = -1, .wisdom = 1, .charisma = -1}},
    {{Wemic}, {.strength = 1, .dexterity = -1}},
    {{Bariaur}, {.dexterity = -1}},
    {{Tiefling}, {.strength = -1, .dexterity = 1, .intelligence = 1, .wisdom = -1}},
    {{Aasimar}, {.strength = 1, .constitution = -2, .wisdom = 1}},
    {{Shedu}, {.dexterity = -4, .intelligence = 2, .wisdom = 2}},
    {{Lammasu}, {.strength = 2, .dexterity = -4, .wisdom = 2}},
    {{Firbolg}, {.strength = 2, .charisma = -2}},
    {{Verbeeg}, {.strength = 2, .constitution = 1, .wisdom = -1, .charisma = -2}},
    {{Voadkyn}, {.strength = 2, .dexterity = 2, .wisdom = -2, .charisma = -2}},
    {{RogueModron}, {.dexterity = -1, .constitution = 1, .intelligence = 1, .charisma = -1}},
    {{Githyanki}, {.dexterity = 1, .intelligence = 1, .wisdom = -1, .charisma = -1}},
    {{KagonestiElf}, {.strength = 1, .dexterity = 2, .constitution = 1, .intelligence = -4}},
    {{AgharDwarf}, {.dexterity = 1}},
    {{HylarDwarf}, {.dexterity = -1, .constitution = 1}},
    {{Kender}, {.strength = -1, .dexterity = 2}},
};

// Read when the Ravenloft race rule asks for strict requirements. Of the usual races only Human
// has no row, and so no minimum to meet.
constexpr RaceScores strictminimums[] = {
    {{HalfElf}, {.dexterity = 13, .intelligence = 10}},  {{Elf}, {.dexterity = 14, .intelligence = 13}},
    {{Dwarf}, {.strength = 13, .constitution = 14}},     {{Gnome}, {.dexterity = 15, .intelligence = 13}},
    {{Halfling}, {.dexterity = 14, .constitution = 13}},
};

// The races whose adjustment is not the same as their modifiers.
constexpr RaceScores ownadjustments[] = {
    {{Centaur}, {.dexterity = -2, .constitution = 1, .wisdom = 1}},
    {{Giff}, {.strength = 2, .dexterity = -1, .intelligence = -1}},
    {{Orc}, {.strength = 1, .charisma = -2}},
    {{Bariaur, SilvanestiElf, QualinestiElf, ChaasiElf, DaergarDwarf, NeidarDwarf, NyglaiDwarf, FienawarDwarf,
      ZakharDwarf},
     {}},
    {{Shedu}, {.dexterity = -4, .intelligence = 1, .wisdom = 1}},
    {{ThiewarDwarf}, {.dexterity = -1, .constitution = 1}},
    {{Kender}, {.strength = -1, .dexterity = 1}},
    {{KrynnGnomoi, TinkerGnome}, {.dexterity = 1}},
};

// Searches a table whose rows each cover a set of races. A row that is found wins even when its
// scores are empty, which is how ownadjustments gives a SilvanestiElf no change although modifiers
// has Dexterity +1 for it. Without a row the result is otherwise.
template <std::size_t rows>
Scores scoresfor(const RaceScores (&table)[rows], racecode race, const Scores& otherwise = {}) {
    const RaceScores* row = std::ranges::find_if(table, [&](const RaceScores& each) { return each.races.has(race); });
    return row == std::end(table) ? otherwise : row->scores;
}

AbilityLimits bariaurlimits(sexcode sex) {
    using enum abilitycode;
    // Starts from the limits common to both sexes, which is what a character whose sex is not yet
    // settled gets. The changes below replace single limits, so a male keeps the maximum of 17 for
    // Dexterity and a female the minimum of 8 for Strength.
    AbilityLimits limits = builtinlimits[Bariaur];
    if (sex == sexcode::Male) {
        // These are the bounds that checkbariaur uses for final scores, so the two must be changed
        // together.
        limits[Strength].minimum = 11;
        limits[Constitution].minimum = 12;
        limits[Wisdom].maximum = 16;
    } else if (sex == sexcode::Female) {
        limits[Strength].maximum = 17;
        limits[Dexterity].maximum = 16;
        limits[Constitution].minimum = 5;
        limits[Intelligence].minimum = 10;
        limits[Wisdom].minimum = 12;
    }
    return limits;
}

}  // namespace

AbilityLimits abilitylimits(const Character& c, racecode race) {
    // A Bariaur comes first, because its limits depend on the sex and not on the race alone.
    if (race == Bariaur) return bariaurlimits(c.sex);
    // builtinlimits ends at AnimalFolk, so a campaign race must not be looked up there.
    return iscampaignrace(race) ? c.raceabilitylimits[race] : builtinlimits[race];
}

Scores ravenloftminimums(racecode race) { return scoresfor(strictminimums, race); }

Scores racialmodifiers(const Character& c, racecode race) {
    // The element chosen in the menu decides. Before that choice a Genasi falls through to the
    // shared row, Charisma -1, and the race list works with that value.
    if (race == Genasi && c.elementkind != elementcode::NoElement) return elementmodifiers[c.elementkind];
    // Until an animal is chosen the race has no row in modifiers either, so its modifiers are 0.
    if (race == AnimalFolk && c.racemenugroup != animalcode::NoAnimal) return animalmodifiers[c.racemenugroup];
    if (!iscampaignrace(race)) return scoresfor(modifiers, race);

    Scores own;
    for (const abilitycode ability : every<abilitycode>) own[ability] = c.customracemods[race][ability];
    return own;
}

void applyracialadjustment(Character& c) {
    // A race's own row replaces its modifiers altogether: a Centaur loses 2 points of Dexterity
    // here, not 1. A Dwarf has no such row and keeps Constitution +1 and Charisma -1.
    Scores adjustment = scoresfor(ownadjustments, c.race, racialmodifiers(c, c.race));
    // A Gnome with Intelligence 18 stays there and still loses a point of Wisdom, while 17 rises
    // to 18.
    if (c.race == Gnome && c.intelligence >= 18) adjustment.intelligence = 0;
    // A bonus to Strength comes as "+" marks, except for an orc.
    if (adjustment.strength > 0 && c.race != Orc) {
        // A Minotaur gets a plus of 2 and no points, an Orc gets a point of Strength, and a
        // Goblin's loss of 1 is taken from the score below. Campaign races follow the same rule.
        c.strengthplus = adjustment.strength;
        // Cleared so that addscores does not count the bonus a second time.
        adjustment.strength = 0;
    }
    addscores(c, adjustment);
    // Both flags are assigned whatever the race, so an earlier choice leaves nothing behind. A
    // Firbolg has both.
    c.racenoarmor = oneof(c.race, {Alaghi, ThriKreen, Firbolg});
    c.exceptionalstrength = oneof(c.race, {Firbolg, Verbeeg, Voadkyn});
}

}  // namespace stargen::stage1
