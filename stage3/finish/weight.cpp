/*
 * Works out a character's weight and the range allowed for race and sex. Both go through
 * `weightrow`, so the typed range and the computed weight rest on the same figures. Races without
 * a row, and characters flagged for athlete weights, are weighed by what they can press and their
 * height.
 */
#include "stage3/finish/weight.h"

#include "core/rules/strength.h"

namespace stargen::stage3 {
namespace {

using enum racecode;

// The sex's base plus `lowaddition` is the lowest weight, and `spread` reaches from there to the
// highest. Strength at the reference gives the lowest, and each point above it adds `spread /
// strengthdivisor`. The divisor can't be 0, even where the spread is.
struct RaceWeight {
    RaceSet races;
    int male, female, lowaddition, spread, strengthreference, strengthdivisor;
};

constexpr RaceWeight raceweighttable[] = {
    {{Human, Githzerai, Tiefling, Aasimar, Genasi, Githyanki}, 140, 100, 6, 60, 3, 18},
    {{HalfElf}, 110, 85, 3, 36, 3, 18},
    {{Elf}, 90, 70, 3, 30, 3, 18},
    {{Dwarf}, 130, 105, 4, 40, 8, 18},
    {{Gnome}, 72, 68, 5, 20, 6, 18},
    {{Halfling}, 52, 48, 5, 20, 2, 17},
    {{HalfOrc}, 135, 95, 6, 60, 7, 19},
    {{HalfOgre}, 270, 220, 6, 60, 15, 19},
    {{Aarakocra}, 80, 70, 3, 30, 3, 16},
    {{Alaghi}, 320, 290, 4, 80, 12, 19},
    {{Bugbear}, 210, 180, 6, 60, 7, 19},
    {{Bullywug}, 125, 110, 5, 50, 6, 18},
    {{Centaur}, 1000, 960, 6, 120, 11, 18},
    {{Flind}, 165, 145, 4, 40, 8, 19},
    {{Gnoll}, 180, 160, 4, 40, 6, 18},
    {{Goblin}, 72, 68, 5, 20, 4, 15},
    {{Hobgoblin}, 150, 130, 5, 50, 6, 18},
    {{Kobold}, 52, 48, 5, 20, 3, 14},
    {{LizardFolk}, 170, 170, 3, 30, 8, 18},
    {{Minotaur}, 450, 390, 4, 80, 14, 20},
    {{MongrelFolk}, 145, 105, 4, 40, 6, 17},
    {{Ogre}, 320, 280, 3, 60, 16, 20},
    {{Orc}, 130, 90, 6, 60, 6, 18},
    {{Satyr}, 110, 110, 4, 40, 6, 18},
    {{Swanmay}, 140, 100, 6, 60, 13, 18},
    {{ThriKreen}, 90, 75, 2, 18, 5, 15},
    {{Wemic}, 700, 670, 4, 80, 11, 19},
    {{Firbolg}, 780, 740, 6, 60, 15, 20},
    {{Verbeeg}, 675, 650, 6, 60, 15, 20},
    {{RogueModron}, 500, 500, 0, 0, 9, 18},
};

const RaceWeight* weightrow(racecode race) {
    const auto* row = std::ranges::find_if(raceweighttable, [&](const RaceWeight& r) { return r.races.has(race); });
    return row == std::end(raceweighttable) ? nullptr : row;
}

int athleteweight(Character& c) {
    if (c.race == RogueModron) return 500;
    maxpress(c);
    // The cap of 300 comes before the additions for large races, so a centaur can reach 800.
    // Pressing 200 at height 70 gives 100 + 94 = 194.
    const int weight = std::min(c.maxpresslb / 2 + c.height * 135 / 100, 300);
    if (oneof(c.race, {Centaur, Wemic, Bariaur, Shedu, Lammasu})) return weight + 500;
    if (oneof(c.race, {Minotaur, Ogre})) return weight + 100;
    if (oneof(c.race, {Firbolg, Verbeeg, Voadkyn})) return weight + 150;
    return weight;
}

}  // namespace

std::optional<WeightRange> weightrange(const Character& c) {
    const RaceWeight* row = weightrow(c.race);
    if (row == nullptr) return std::nullopt;
    const int low = (c.sex == sexcode::Female ? row->female : row->male) + row->lowaddition;
    return WeightRange{low, low + row->spread};
}

void figureweight(Character& c) {
    if (c.weightgiven) return;
    // Stands as the result when no row applies, and as the base for a sex that is neither Male nor
    // Female.
    c.weight = athleteweight(c);
    if (const RaceWeight* row = weightrow(c.race); row != nullptr && !c.athleteweights) {
        if (c.sex == sexcode::Male) c.weight = row->male;
        if (c.sex == sexcode::Female) c.weight = row->female;
        // Multiplies before dividing, to keep the fraction: a male Human of Strength 18 weighs 140
        // + 6 + 60 * 15 / 18 = 196.
        c.weight += row->lowaddition + row->spread * (c.strength - row->strengthreference) / row->strengthdivisor;
    }
    if (c.charclass == classcode::Undead && c.undeadlooksflag) c.weight = c.weight / 8;
}

}  // namespace stargen::stage3
