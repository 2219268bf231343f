/*
 * Works out the lowest scores that a class demands. classminimums reads the table through
 * highestfor and then adjusts the result for races with rules of their own. highestfor takes the
 * table as an argument, so the strict dual-class tables are read in the same way.
 */
#include "stage1/classes/minimums.h"

namespace stargen::stage1 {
namespace {

using namespace classes;

constexpr ClassSet illusionists{Illusionist, FighterIllusionist, IllusionistThief, ClericIllusionist};

// The rows overlap on purpose: general rows cover whole groups, and later ones add to them. A
// class in both the magicians and the psionicists row needs intelligence 12, the higher of 9 and
// 12. The order of rows has no effect.
constexpr ClassScores minimums[] = {
    {fighters, {.strength = 9}},
    {clerics, {.wisdom = 9}},
    {thieves, {.dexterity = 9}},
    {magicians, {.intelligence = 9}},
    {psionicists, {.constitution = 11, .intelligence = 12, .wisdom = 15}},
    {rangers, {.strength = 13, .dexterity = 13, .constitution = 14, .wisdom = 14}},
    {bards, {.dexterity = 12, .intelligence = 13, .charisma = 15}},
    {illusionists, {.dexterity = 16}},
    {{Paladin}, {.strength = 12, .constitution = 9, .wisdom = 13, .charisma = 17}},
    {{Druid}, {.wisdom = 12, .charisma = 15}},
    {{Abjurer}, {.wisdom = 15}},
    {{Conjuror}, {.constitution = 15}},
    {{Diviner, Necromancer}, {.wisdom = 16}},
    {{Enchanter}, {.charisma = 16}},
    {{Invoker}, {.constitution = 16}},
    {{Transmuter}, {.dexterity = 15}},
    {{WildMage}, {.intelligence = 16}},
    {{Alchemist}, {.dexterity = 12, .intelligence = 13}},
    {{Geometrist, ShadowWizard}, {.intelligence = 13, .wisdom = 12}},
    {{SongWizard}, {.intelligence = 12, .charisma = 13}},
    {{Runecaster}, {.dexterity = 12, .intelligence = 13, .wisdom = 13}},
    {{Chronomancer}, {.intelligence = 17, .wisdom = 16}},
    {{FighterRunecaster}, {.strength = 9, .dexterity = 12, .intelligence = 13, .wisdom = 13}},
    {{Dimensionalist}, {.intelligence = 16}},
    {{ForceWizard, Artificer}, {.constitution = 15, .intelligence = 12}},
    {{Mentalist}, {.intelligence = 15, .wisdom = 16}},
    {{Crusader}, {.strength = 12, .charisma = 12}},
    {{Monk}, {.constitution = 13, .intelligence = 14, .wisdom = 15}},
    {{Shaman}, {.constitution = 12, .wisdom = 12}},
    {{SolamnicKnight}, {.strength = 10, .dexterity = 8, .constitution = 10, .intelligence = 7, .wisdom = 10}},
    {{Avenger}, {.strength = 15, .dexterity = 14, .constitution = 15}},
    {{Anchorite}, {.wisdom = 12, .charisma = 15}},
    {{Arcanist}, {.intelligence = 15, .wisdom = 15}},
    {{Gypsy}, {.dexterity = 9, .constitution = 13, .intelligence = 13, .wisdom = 13, .charisma = 15}},
};

}  // namespace

Scores highestfor(std::span<const ClassScores> table, classcode charclass) {
    Scores highest;
    for (const ClassScores& row : table) {
        // A class that no row mentions ends with the starting scores, so it sets no demand of its
        // own.
        if (!row.classes.has(charclass)) continue;
        for (const abilitycode ability : every<abilitycode>) {
            highest[ability] = std::max(highest[ability], row.scores[ability]);
        }
    }
    return highest;
}

Scores classminimums(classcode charclass, racecode race) {
    using enum racecode;
    Scores needed = highestfor(minimums, charclass);
    if (race == Bariaur) {
        // Raises a demand of 9 to 10 but leaves a higher one, such as 12, as it is.
        if (fighters.has(charclass)) needed.strength = std::max(needed.strength, 10);
        if (clerics.has(charclass)) needed.wisdom = std::max(needed.wisdom, 10);
        if (magicians.has(charclass)) needed.intelligence = std::max(needed.intelligence, 10);
    }
    // A Githyanki's illusionist is an invoker, and a gnome's magician-psionicist an illusionist.
    if (race == Githyanki && illusionists.has(charclass)) std::swap(needed.dexterity, needed.constitution);
    // This class is not in the illusionists set, so the dexterity that they need is set here by
    // hand.
    if (race == Gnome && charclass == MagicianPsionicist) needed.dexterity = 16;
    // Drops the charisma of 17 for these races. The comparison covers AgharDwarf and whatever
    // follows it in racecode, so the order of that enumeration matters, and a race added after it
    // is included too.
    if (charclass == Paladin && (race == Minotaur || race >= AgharDwarf)) needed.charisma = 0;
    return needed;
}

}  // namespace stargen::stage1
