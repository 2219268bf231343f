/*
 * Settles how far a character may rise in each group by rewriting the maxima stored in the
 * character in successive steps. Race comes first, the Dragonlance setting may replace its values,
 * high scores then add to them, and fixed limits have the last word before the final floor and
 * cap. The order matters, because later steps replace or build on what earlier ones wrote.
 * toplevelof reads the result.
 */
#include "core/rules/level_limits.h"

#include <algorithm>

#include "core/base/bands.h"
#include "core/rules/levels.h"
#include "core/rules/races.h"

namespace stargen {
namespace {

using enum classcode;
using enum racecode;

// The psionicist is left out because its maximum comes from psionicmaximum.
constexpr auto racialgroups = codesfrom<levelgroup::Warrior, levelgroup::Rogue>;

// Found by element and then by group. The zeros close the rogue group to a genasi of air, earth or
// fire.
constexpr ByCode<elementcode, LevelMaxima> genasimaxima{
    // warrior, priest, wizard, rogue
    {10, 15, 15, 0},   // Air
    {15, 13, 15, 0},   // Earth
    {14, 15, 16, 0},   // Fire
    {12, 14, 15, 15},  // Water
};

// The classes in which a Tiefling or an Aasimar goes further for following nothing else.
constexpr ClassSet planetouchedcareers =
    ClassSet::range(Fighter, Transmuter) | ClassSet::range(FireWizard, WaterWizard) |
    ClassSet::range(Alchemist, SongWizard) | ClassSet::range(Dimensionalist, Tinker) |
    ClassSet{Bard, IceWizard, Psionicist, WildMage};

constexpr std::pair<racecode, int> rangermaxima[] = {
    {HalfElf, 16}, {Elf, 15}, {Centaur, 10}, {Minotaur, 8}, {Satyr, 7}, {Wemic, 12}, {Voadkyn, 13},
};

// The extra levels that the lowest prime requisite is worth.
constexpr Band<int> primebonus[] = {{14, 0}, {16, 1}, {17, 2}, {18, 3}, {19, 4}, {25, 5}};

int psionicmaximum(racecode race) {
    if (oneof(race, {Human, Shedu, Githyanki})) return maxlevel;
    if (oneof(race, {HalfElf, HalfOrc, HalfOgre})) return 12;
    return oneof(race, {Elf, Dwarf}) ? 8 : 10;
}

void raciallimits(Character& c) {
    // A genasi without an element has no row above and takes the ordinary racial maximum.
    const bool elemental = c.race == Genasi && c.elementkind != elementcode::NoElement;
    for (const levelgroup group : racialgroups) {
        c.*groupfields[group].maximum =
            elemental ? int{genasimaxima[c.elementkind][group]} : racemaximum(c, c.race, group);
    }
    c.psionicmax = psionicmaximum(c.race);

    if (c.isbard && c.race == HalfElf) c.roguemax = maxlevel;
    if (oneof(c.race, {Tiefling, Aasimar}) && planetouchedcareers.has(c.charclass)) {
        for (const levelgroup group : every<levelgroup>) {
            c.*groupfields[group].maximum += group == levelgroup::Warrior ? 1 : 2;
        }
    }
}

// Replaces only the maxima named for the race; the others keep what raciallimits gave. A robe
// raises the wizard limit of a half-elf from 7 to 10.
void krynnlimits(Character& c) {
    const bool robed = c.whiterobe || c.redrobe || c.blackrobe;
    switch (c.race) {
        case Minotaur:
            c.fightermax = 16;
            c.priestmax = 10;
            c.wizardmax = 12;
            break;
        case HalfElf:
            c.fightermax = c.isranger ? 11 : c.charclass == SolamnicKnight ? 10 : 9;
            c.wizardmax = robed ? 10 : 7;
            c.priestmax = c.roguemax = maxlevel;
            break;
        case SilvanestiElf: c.fightermax = c.isranger ? maxlevel : c.charclass == Paladin ? 12 : 10; break;
        case QualinestiElf:
            c.fightermax = c.isranger ? maxlevel : 14;
            c.wizardmax = robed ? maxlevel : 11;
            break;
        case HylarDwarf:
        case ThiewarDwarf:
        case NeidarDwarf:
            // Other classes of these dwarves keep the racial value.
            if (c.charclass == Paladin) c.fightermax = 8;
            break;
        default: break;
    }
}

void reward(Byte& maximum, std::initializer_list<int> primerequisites) {
    // The lowest score decides: a paladin with strength 17 and charisma 16 gains 1 level, not 2. A
    // maximum already at maxlevel is left alone, and one just below may overshoot, as 28 + 5 = 33;
    // levellimits cuts that back at the end.
    if (maximum < maxlevel) maximum += bandfor(primebonus, std::min(primerequisites));
}

void primerequisitebonuses(Character& c) {
    // The conditions keep rangers and paladins out of the general warrior reward, so that their
    // own sets of scores decide instead.
    if (c.iswarrior && !c.isranger && c.charclass != Paladin) reward(c.fightermax, {c.strength});
    if (c.charclass == Paladin) reward(c.fightermax, {c.strength, c.charisma});
    if (c.isranger) reward(c.fightermax, {c.dexterity, c.strength, c.wisdom});

    if (c.ispriest && !c.isdruid && !c.iscrusader && !c.ismonk) reward(c.priestmax, {c.wisdom});
    if (c.isdruid) reward(c.priestmax, {c.wisdom, c.charisma});
    if (c.ismonk) reward(c.priestmax, {c.wisdom, c.intelligence});
    if (c.iscrusader) reward(c.priestmax, {c.wisdom, c.strength});

    if (c.isbard) reward(c.roguemax, {c.dexterity, c.charisma});
    if (c.isrogue && !c.isbard) reward(c.roguemax, {c.dexterity});

    // These two depend on no class flag, unlike the rewards above.
    reward(c.wizardmax, {c.intelligence});
    reward(c.psionicmax, {c.constitution, c.wisdom});
}

// These hold whatever the scores.
void fixedlimits(Character& c) {
    // Compares maxima after the bonuses, so a champion's raised warrior limit counts in full.
    if (c.chronokind == chronocode::TemporalChampion) c.wizardmax = std::min(c.wizardmax, c.fightermax);
    if (c.chronokind == chronocode::TemporalRaider) c.wizardmax = std::min(c.wizardmax, c.roguemax);

    const bool fireorearth = oneof(c.charclass, {FireWizard, EarthWizard});
    if (c.race == Verbeeg) c.wizardmax = fireorearth ? 12 : 6;
    if (c.race == Voadkyn) c.wizardmax = fireorearth || c.charclass == Runecaster ? 9 : 5;

    for (const auto& [race, maximum] : rangermaxima) {
        // Replaces the value, so neither the race's own maximum nor a bonus for high scores shows
        // in these rangers.
        if (c.isranger && c.race == race) c.fightermax = maximum;
    }
}

}  // namespace

void levellimits(Character& c) {
    if (c.charclass == NonAdventurer) return;
    // Only the warrior maximum is set, and none of the later steps apply.
    if (c.charclass == HumanoidShaman) {
        c.fightermax = maxlevel;
        return;
    }
    raciallimits(c);
    if (c.milieu == milieucode::Dragonlance) krynnlimits(c);
    primerequisitebonuses(c);
    fixedlimits(c);

    for (const GroupFields& group : groupfields) {
        if (c.charclass == Undead) c.*group.maximum = maxlevel;
        // A campaign's own race may have been let into a class whose group is closed to it.
        if (c.*group.member && c.*group.maximum == 0) c.*group.maximum = 1;
        // Whatever a race and its scores allow, no level lies beyond the last of the tables.
        c.*group.maximum = std::min<int>(c.*group.maximum, maxlevel);
    }
    // A Tinker counts as a wizard by class and not necessarily by the member flag, as in
    // belongsto, so the loop's rule for closed groups may pass it by.
    if (c.charclass == Tinker && c.wizardmax == 0) c.wizardmax = 1;
}

int toplevelof(const Character& c, levelgroup group) {
    // Unlimited advancement ignores the stored maximum, even one of 0.
    return c.unlimitedlevels ? maxlevel : std::min<int>(c.*groupfields[group].maximum, maxlevel);
}

}  // namespace stargen
