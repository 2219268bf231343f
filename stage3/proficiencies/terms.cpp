/*
 * Sets a price, a rating and a modifier for every proficiency from its table row, the character's
 * class groups, sub-abilities and traits, and the recommendations. The three are assigned afresh
 * on each run, so pricing again does not pile up bonuses, but it also wipes out whatever was added
 * to the modifiers since. The trait bonuses and the fixed prices come after the main loop, which
 * would otherwise overwrite them. The talents are read off the finished modifiers and need the
 * pricing to have run.
 */
#include "stage3/proficiencies/terms.h"

#include <algorithm>

#include "core/rules/class_flags.h"
#include "core/rules/proficiencies.h"
#include "core/rules/sub_abilities.h"
#include "core/rules/traits.h"

namespace stargen::stage3 {
namespace {

using enum profcode;
using enum traitcode;

// Who buys as a member of each class group.
constexpr ByCode<levelgroup, Condition> buysas{
    WHEN(c.iswarrior || c.sectfighterprofs || c.freefighterprofs),
    WHEN(c.ispriest || c.freepriestprofs),
    WHEN(c.iswizard || c.sectwizardprofs || c.freewizardprofs),
    WHEN(c.isrogue || c.isbard || c.sectthiefprofs || c.freerogueprofs),
    WHEN(c.ispsionicist),
};

constexpr ProfSet chronomancerstrade{Appraising,     Disguise, LocalHistory, FutureHistory,
                                     FutureLanguage, Prophecy, TimeSense};

struct ModifierBonus {
    profcode prof;
    Condition when;
    int bonus;
};

// Every row that applies is added, so rows for the same proficiency stack: a character with both
// ClimateSense and AnimalEmpathy gets 4 on Agriculture.
constexpr ModifierBonus modifierbonuses[] = {
    {Agriculture, WHEN(hastrait(c, ClimateSense)), 2},
    {Agriculture, WHEN(hastrait(c, AnimalEmpathy)), 2},
    {AncientHistory, WHEN(hastrait(c, ObscureKnowledge)), 3},
    {AncientLanguage, WHEN(hastrait(c, PreciseMemory)), 2},
    {AnimalHandling, WHEN(hastrait(c, Empathy)), 2},
    {AnimalTraining, WHEN(hastrait(c, AnimalEmpathy)), 1},
    {Charioteering, WHEN(hastrait(c, AnimalEmpathy)), 1},
    {Disguise, WHEN(hastrait(c, Impersonation)), 1},
    {Etiquette, WHEN(hastrait(c, Empathy)), 2},
    {Heraldry, WHEN(hastrait(c, ObscureKnowledge)), 2},
    {LocalHistory, WHEN(hastrait(c, ObscureKnowledge)), 3},
    {Painting, WHEN(hastrait(c, ArtisticAbility)), 2},
    {Pottery, WHEN(hastrait(c, ArtisticAbility)), 2},
    {ReadingLips, WHEN(hastrait(c, Empathy)), 2},
    {LandRiding, WHEN(hastrait(c, AnimalEmpathy)), 2},
    {AirborneRiding, WHEN(hastrait(c, AnimalEmpathy)), 2},
    {Singing, WHEN(hastrait(c, MusicSinging)), 2},
    {Brewing, WHEN(c.classbrewing || c.racebrewing), 2},
    {Stonemasonry, WHEN(c.race == racecode::Dwarf), 2},
    {Tailoring, WHEN(c.race == racecode::Halfling), 1},
    {Weaponsmithing, WHEN(c.race == racecode::Dwarf), 1},
    {Weaving, WHEN(c.race == racecode::Halfling), 1},
    {Navigation, WHEN(hastrait(c, InternalCompass)), 1},
    {FortuneTelling, WHEN(hastrait(c, Empathy)), 1},
};

int surcharge(const Character& c, profcode prof) {
    const GroupSet& groups = profrow(prof).groups;
    // A proficiency without groups is open to everyone. Otherwise one matching group is enough.
    const bool member = groups.empty() || std::ranges::any_of(every<levelgroup>, [&](levelgroup group) {
                            return groups.has(group) && buysas[group](c);
                        });
    const int foroutsiders = member ? 0 : 2;
    if (!ischronomancer(c)) return foroutsiders;
    // For a chronomancer the trade list overrides the groups: a listed proficiency costs nothing
    // extra even to an outsider. An unlisted one costs 2 extra to a member of its groups and 4 to
    // an outsider.
    return chronomancerstrade.has(prof) ? 0 : foroutsiders + 2;
}

int deficits(const Proficiency& row, const SubAbilityMods& mods) {
    int sum = 0;
    for (const subabilitycode half : every<subabilitycode>) {
        // Deficits add up, unlike the bonuses in bestbonus: halves with deficits of 1 and 2 make
        // the proficiency 3 points dearer.
        if (row.subabilities.has(half) || row.costonly.has(half)) sum += mods.subdeficit[half];
    }
    return sum;
}

int bestbonus(const Proficiency& row, const SubAbilityMods& mods) {
    // Only the highest bonus counts, so halves with 1 and 2 give 2. Starting from 0 keeps the
    // result from being negative.
    int best = 0;
    for (const subabilitycode half : every<subabilitycode>) {
        if (row.subabilities.has(half) || row.modifieronly.has(half)) best = std::max(best, mods.subbonus[half]);
    }
    return best;
}

// Those who track by their calling get better at it with every third level.
int trackingmodifier(const Character& c, const SubAbilityMods& mods) {
    // Stays 0 without trackingability, though a ranger still gets the flat 5. For a ranger who is
    // also a priest the fighter level replaces the priest level. A ranger of level 7 with the
    // ability gets 7 / 3 = 2, plus 5, plus the bonus for Intuition.
    int level = 0;
    if (c.trackingability && c.ispriest) level = c.priestlevel;
    if (c.trackingability && c.isranger) level = c.fighterlevel;
    return level / 3 + mods.subbonus[subabilitycode::Intuition] + (c.isranger ? 5 : 0);
}

void traitprofbonus(Character& c) {
    for (const ModifierBonus& row : modifierbonuses) {
        if (row.when(c)) c.profmod[row.prof] += row.bonus;
    }
}

}  // namespace

void priceproficiencies(Character& c, const ProfSet& recommended) {
    const SubAbilityMods mods = subabilitymods(c);
    for (const profcode prof : every<profcode>) {
        const Proficiency& row = profrow(prof);
        // For example, a cost of 3 for an outsider with a deficit of 1 comes to 3 + 2 + 1 = 6, or
        // 5 if the proficiency is recommended.
        c.profcost[prof] = row.cost + surcharge(c, prof) + deficits(row, mods) - (recommended.has(prof) ? 1 : 0);
        c.profbase[prof] = row.rating;
        c.profmod[prof] = prof == Tracking ? trackingmodifier(c, mods) : bestbonus(row, mods);
    }
    traitprofbonus(c);

    // These prices replace the computed ones outright, so surcharges, deficits and the discount
    // for a recommendation no longer count for them.
    if (c.isbard || c.concernmusic) c.profcost[MusicalInstrument] = 1;
    if (c.concernathletics) c.profcost[Sport] = 1;
    if (oneof(c.domain, {domaincode::Odiare, domaincode::Tepestani})) c.profcost[ReadingWriting] = 6;
}

ProfSet talents(const Character& c) {
    // The best modifier sets the bar. If it is 5, everything with 4 or 5 is a talent; if it is 3,
    // nothing is.
    const int talentthreshold = *std::max_element(c.profmod.begin(), c.profmod.end());
    ProfSet talented;
    for (const profcode prof : every<profcode>) {
        if (talentthreshold >= 4 && c.profmod[prof] >= talentthreshold - 1) talented.add(prof);
    }
    return talented;
}

}  // namespace stargen::stage3
