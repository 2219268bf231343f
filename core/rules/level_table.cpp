/*
 * Builds the level table, in which a row holds an experience total, a label, hit points and THAC0.
 * leveltable prepares percentages and hit dice, then hands over to one of two builders: merged
 * rows for a single class or a combination, or one row for each level of each phase for a
 * dual-class character. Both count rows in levelchoices and change the character's group levels as
 * they go. The hit points are filled in last, from the finished rows.
 */
#include "core/rules/level_table.h"

#include <algorithm>
#include <set>

#include "core/rules/hit_points.h"
#include "core/rules/level_limits.h"
#include "core/rules/levels.h"
#include "core/rules/specials.h"

namespace stargen {
namespace {

using enum levelgroup;

constexpr int untrainedthac0 = 20;

int levelin(const Character& c, levelgroup group) { return c.*groupfields[group].level; }

// Prime requisites of 16 or more take a tenth off the experience needed.
int percentfor(std::initializer_list<int> primerequisites) { return std::min(primerequisites) >= 16 ? 90 : 100; }

void experiencepercentages(Character& c) {
    // The druid's scores also apply when Druid is only one of the phases.
    const bool druid = c.charclass == classcode::Druid || hasphase(c, {classcode::Druid});
    c.fighterxppct = c.isranger ? percentfor({c.strength, c.dexterity, c.wisdom}) : percentfor({c.strength});
    if (c.charclass == classcode::Undead) c.fighterxppct = 100;
    c.priestxppct = druid ? percentfor({c.wisdom, c.charisma}) : percentfor({c.wisdom});
    c.wizardxppct = percentfor({c.intelligence});
    c.roguexppct = c.isbard ? percentfor({c.dexterity, c.charisma}) : percentfor({c.dexterity});
    c.psionicxppct = percentfor({c.constitution, c.wisdom});
}

// Lower is better. At level 7 this gives a warrior 14, a priest 16, a rogue or psionicist 17 and a
// wizard 18.
int standardthac0(levelgroup group, int level) {
    switch (group) {
        case Warrior: return 21 - level;
        case Priest: return 20 - 2 * ((level - 1) / 3);
        case Wizard: return 21 - (level + 2) / 3;
        case Rogue:
        case Psionicist: break;
    }
    return 20 - (level - 1) / 2;
}

// The THAC0 that a group's current level gives, with what the character has bought or given up.
int ownthac0(const Character& c, levelgroup group) {
    // Reads another group's progression at this group's level, so a priest of level 7 who fights
    // as a warrior gets 14.
    const auto as = [&](levelgroup other) { return standardthac0(other, levelin(c, group)); };
    if (group == Priest) {
        // A priest's choice replaces the priest's value even when it is worse, and the wizard's
        // table comes first if several flags are set. The other groups below can only improve.
        return as(c.priestfightsmage        ? Wizard
                  : c.priestfightsrogue     ? Rogue
                  : c.priestfightsaswarrior ? Warrior
                                            : Priest);
    }
    int best = as(group);
    const auto improve = [&](bool bought, levelgroup other) { best = bought ? std::min(best, as(other)) : best; };
    if (group == Wizard) {
        improve(c.chronokind == chronocode::TemporalChampion, Warrior);
        improve(c.chronokind == chronocode::TemporalRaider || c.wizardfightsasrogue, Rogue);
        improve(c.wizardfightsaspriest, Priest);
    }
    if (group == Psionicist) improve(hasspecial(c, specialcode::PhysicalCombatBonus), Priest);
    return best;
}

bool attacksas(const Character& c, levelgroup group) {
    constexpr Array<classgroup, Warrior, Rogue> undeadgroups{classgroup::Warrior, classgroup::Priest,
                                                             classgroup::Wizard, classgroup::Rogue};
    // The array covers warrior to rogue, so the psionicist must be ruled out before it is indexed.
    return belongsto(c, group) || (group != Psionicist && c.undeadattacksas == undeadgroups[group]);
}

// Where combat stops improving at level 20, it stops at the value of the best-fighting group.
int levelminfix(const Character& c, int thac0) {
    if (!c.nocombatpast20) return thac0;
    const levelgroup best = c.iswarrior ? Warrior : c.ispriest ? Priest : c.isrogue || c.ispsionicist ? Rogue : Wizard;
    // The larger number is the worse THAC0, so max acts as the floor: 1 for a warrior, 8 for a
    // priest, 11 for a rogue or psionicist and 14 for a wizard.
    return std::max(thac0, standardthac0(best, 20));
}

int bestthac0(const Character& c) {
    int best = untrainedthac0;
    for (const levelgroup group : every<levelgroup>) {
        if (attacksas(c, group)) best = std::min(best, ownthac0(c, group));
    }
    return levelminfix(c, best);
}

// "5/3"
std::string levellabel(const Character& c, const std::vector<levelgroup>& groups) {
    std::string label;
    for (const levelgroup group : groups) label += concat(label.empty() ? "" : "/", levelin(c, group));
    return label;
}

// A single class or a combination has a row wherever one of its groups gains a level.
void mergedlevels(Character& c) {
    // The set sorts the totals and drops duplicates, so two groups that gain a level at the same
    // total share one row.
    std::set<int> totals;
    for (const levelgroup group : every<levelgroup>) {
        if (!belongsto(c, group) && !(group == Warrior && c.charclass == classcode::Undead)) continue;
        for (int level = 1; level <= toplevelof(c, group); ++level) totals.insert(experiencefor(c, group, level));
    }
    for (const int total : totals) {
        const int row = ++c.levelchoices;
        // Must be stored before computelevels, which compares this row's total with the experience
        // each level needs. The label and the THAC0 then read the levels it sets.
        c.levelxp[row] = total;
        computelevels(c, row);
        c.levelclass[row] = levellabel(c, classgroups(c.charclass));
        c.levelthac0[row] = bestthac0(c);
    }
}

// A dual-class character takes up a group's own THAC0 once that group's standard one is better than the one in use.
int retrained(const Character& c, levelgroup group, int thac0) {
    const int standard = standardthac0(group, levelin(c, group));
    // Until the new group's standard value is strictly better, the old one stays in use.
    if (thac0 <= standard) return thac0;
    return group == Psionicist ? standard : ownthac0(c, group);
}

// The THAC0 after a new level in the class being advanced.
int advanced(const Character& c, levelgroup group, int thac0) {
    const int level = levelin(c, group);
    // A wizard's bought improvements count at once, without waiting for the standard value to
    // overtake the one in use.
    if (group == Wizard) return std::min(thac0, ownthac0(c, group));
    if (group == Psionicist && thac0 > standardthac0(group, level) && hasspecial(c, specialcode::PhysicalCombatBonus)) {
        return standardthac0(Priest, level);
    }
    return retrained(c, group, thac0);
}

// A dual-class character has a row for each level of each phase.
void duallevels(Character& c) {
    // Phases not yet begun must read as level 0, so a first class at level 3 followed by one other
    // is labelled 3/0.
    for (const GroupFields& group : groupfields) c.*group.level = 0;
    c.backstab = false;
    std::vector<levelgroup> groups;
    for (const ClassPhase& phase : classphases(c)) groups.push_back(phasegroup(phase.charclass));

    int thac0 = untrainedthac0, earlierphases = 0;
    for (const ClassPhase& phase : classphases(c)) {
        const levelgroup group = phasegroup(phase.charclass);
        // With the new tables a phase starts again from the untrained value, and earlier classes
        // count only once nothing is suspended.
        if (c.dualclassnewtables) thac0 = untrainedthac0;
        for (int level = 1; level <= phase.levels; ++level) {
            // levelchoices still holds the number of the row before the one being made. The call
            // refreshes advancingclass, which the next test reads.
            currentclass(c, c.levelchoices);
            if (c.advancingclass == classcode::NoClass) {
                // Groups still at level 0 give 20 or 21 here, so they cannot improve on a value
                // that starts at 20 and only falls within the phase.
                for (const levelgroup any : {Warrior, Priest, Rogue, Psionicist, Wizard}) {
                    thac0 = retrained(c, any, thac0);
                }
            }
            // Set before the THAC0, the label and the next pass, which read the level from the
            // character.
            c.*groupfields[group].level = level;
            thac0 = advanced(c, group, thac0);

            const int row = ++c.levelchoices;
            // Each phase counts experience from its own beginning, so what the earlier phases
            // needed for their last levels is added in front.
            c.levelxp[row] = earlierphases + experiencefor(c, group, level, phase.charclass);
            c.levelclass[row] = levellabel(c, groups);
            c.levelthac0[row] = thac0;
        }
        earlierphases += experiencefor(c, group, phase.levels, phase.charclass);
    }
}

}  // namespace

void leveltable(Character& c, Dice& dice) {
    if (c.unlimitedlevels || c.charclass == classcode::Undead) {
        for (const GroupFields& group : groupfields) c.*group.maximum = maxlevel;
    }
    // Comes before the rows, because experiencefor applies these percentages to the tables.
    experiencepercentages(c);
    hitpointtables(c, dice);

    // Rows are appended by raising this count, so it must return to 0 or a second call would add
    // to the old table. A non-adventurer keeps a count of 0, though the hit point totals have been
    // rolled.
    c.levelchoices = 0;
    if (c.charclass == classcode::NonAdventurer) return;
    if (isdualclassed(c)) {
        duallevels(c);
    } else {
        mergedlevels(c);
    }
    rebuildhitpoints(c);
}

}  // namespace stargen
