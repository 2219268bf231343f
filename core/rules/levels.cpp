/*
 * Translates between experience, rows and group levels, and knows which groups and phases a class
 * consists of. computelevels turns a row into levels: by comparing experience for single classes
 * and combinations, by splitting the row number among the phases for dual-class characters.
 * classphases supplies those phases from the planned classes, and the rule in suspendsformer
 * serves both the split and currentclass, so the two agree on when earlier classes rest.
 */
#include "core/rules/levels.h"

#include <algorithm>

#include "core/rules/experience.h"
#include "core/rules/level_limits.h"

namespace stargen {
namespace {

using enum classcode;

struct ArmorLimit {
    ClassSet classes;
    // A row with one restriction leaves the second place null, which currentclass skips.
    std::array<Flag, 2> flags;
};

// A class that appears in no row has no flag set for it.
constexpr ArmorLimit armorlimits[] = {
    {{Magician,
      Abjurer,
      Conjuror,
      Diviner,
      Enchanter,
      Illusionist,
      Invoker,
      Necromancer,
      Transmuter,
      FighterMagician,
      FighterIllusionist,
      ClericMagician,
      MagicianThief,
      IllusionistThief,
      FighterClericMagician,
      FighterMagicianThief,
      Bard,
      RangerMagician,
      IceWizard,
      FireWizard,
      AirWizard,
      EarthWizard,
      WaterWizard,
      ClericIllusionist,
      WildMage,
      MagicianPsionicist,
      FighterMagicianPsionicist,
      ClericMagicianPsionicist,
      MagicianThiefPsionicist,
      BardPsionicist,
      FighterBard,
      RangerBard,
      ClericBard,
      MagicianBard,
      ThiefBard,
      PsionicistBard,
      Alchemist,
      Geometrist,
      ShadowWizard,
      SongWizard,
      Chronomancer,
      Dimensionalist,
      ForceWizard,
      Mentalist,
      Artificer,
      Tinker,
      Arcanist},
     {&Character::classnoarmor, &Character::classnoshield}},
    {{Thief, FighterThief, ClericThief, FighterClericThief, RangerThief, ThiefPsionicist, FighterThiefPsionicist,
      ClericThiefPsionicist, Gypsy},
     {&Character::classleatheronly, &Character::classnoshield}},
    {{Psionicist, FighterPsionicist, ClericPsionicist, FighterClericPsionicist, RangerPsionicist},
     {&Character::classleatheronly}},
    {{Ranger, RangerCleric}, {&Character::classstuddedonly}},
};

// Gives the group the highest level open to it that is `reached`; if there is none, its level stays as it was.
void advance(Character& c, levelgroup group, auto reached) {
    // Searches downwards and stops at the first level that passes, which is the highest. A maximum
    // of 0 skips the loop and leaves the old level in place.
    for (int level = toplevelof(c, group); level >= 1; --level) {
        if (!reached(level)) continue;
        c.*groupfields[group].level = level;
        return;
    }
}

struct ClassGroups {
    ClassSet classes;
    // Unused places hold levelgroup{}, and classgroups cuts the list at the first of them. A group
    // named in a row must therefore not have that value.
    std::array<levelgroup, 3> groups;
};

constexpr levelgroup warrior = levelgroup::Warrior, priest = levelgroup::Priest, wizard = levelgroup::Wizard,
                     rogue = levelgroup::Rogue, psionic = levelgroup::Psionicist;

// The combinations, and the single classes that `phasegroup` does not know.
constexpr ClassGroups othergroups[] = {
    {{DualClass, HumanoidShaman, ShamanWitchdoctor, Witchdoctor, Undead, Avenger}, {warrior}},
    {{FighterThief, RangerThief, FighterBard, RangerBard}, {warrior, rogue}},
    {{FighterCleric, RangerCleric}, {warrior, priest}},
    {{FighterMagician, FighterIllusionist, RangerMagician, FighterRunecaster}, {warrior, wizard}},
    {{FighterPsionicist, RangerPsionicist}, {warrior, psionic}},
    {{ClericMagician, ClericIllusionist}, {priest, wizard}},
    {{ClericThief, ClericBard}, {priest, rogue}},
    {{ClericPsionicist}, {priest, psionic}},
    {{MagicianThief, IllusionistThief, MagicianBard}, {wizard, rogue}},
    {{MagicianPsionicist}, {wizard, psionic}},
    {{ThiefBard}, {rogue, rogue}},
    {{ThiefPsionicist, BardPsionicist}, {rogue, psionic}},
    {{PsionicistBard}, {psionic, rogue}},
    {{FighterClericMagician}, {warrior, priest, wizard}},
    {{FighterMagicianThief}, {warrior, wizard, rogue}},
    {{FighterClericThief}, {warrior, priest, rogue}},
    {{FighterMagicianPsionicist}, {warrior, wizard, psionic}},
    {{FighterThiefPsionicist}, {warrior, rogue, psionic}},
    {{FighterClericPsionicist}, {warrior, priest, psionic}},
    {{ClericMagicianPsionicist}, {priest, wizard, psionic}},
    {{ClericThiefPsionicist}, {priest, rogue, psionic}},
    {{MagicianThiefPsionicist}, {wizard, rogue, psionic}},
};

// A null result means that the ordinary tables and percentages apply.
const ExperienceTable* temporaltable(const Character& c) {
    switch (c.chronokind) {
        case chronocode::StandardChronomancer: return &chronomancerxp;
        case chronocode::TemporalChampion: return &temporalchampionxp;
        case chronocode::TemporalRaider: return &temporalraiderxp;
        default: return nullptr;
    }
}

const ExperienceTable& experiencetable(const Character& c, levelgroup group, classcode phaseclass) {
    // Without a phase class the character's own class and ranger flag decide; with one, only the
    // phase does, so a fighter phase does not pay a paladin's rate because of another phase.
    const bool slower = phaseclass == NoClass ? c.isranger || oneof(c.charclass, {Paladin, Avenger})
                                              : oneof(phaseclass, {Paladin, Ranger});
    switch (group) {
        case warrior: return slower ? paladinxp : fighterxp;
        case priest: return c.charclass == Druid ? druidxp : clericxp;
        case wizard: return wizardxp;
        case rogue: return roguexp;
        case psionic: break;
    }
    return psionicistxp;
}

// The earlier classes are suspended until the new one has outlasted the phase just before it.
bool suspendsformer(const std::vector<ClassPhase>& phases, std::size_t phase, int level) {
    const ClassPhase& former = phases[phase - 1];
    // Both ends count. After a first phase of 3 levels, total levels 4 to 6 suspend it, and at 7
    // the new class stands at level 4 and the former returns. A second phase of 4 levels after
    // that one is suspended from 8 to 11.
    return between(level, former.start + former.levels + 1, former.start + 2 * former.levels);
}

void clearformerlevel(Character& c, classcode former) {
    c.*groupfields[phasegroup(former)].level = 0;
    // Backstab depends on the rogue level just cleared, so it goes with it.
    if (phasegroup(former) == levelgroup::Rogue) c.backstab = false;
}

// Here the level is the character's total over the phases. Levels and maxima are both rewritten,
// the maxima with the planned length of each phase.
void duallevelsplit(Character& c, int level) {
    for (const GroupFields& fields : groupfields) c.*fields.level = c.*fields.maximum = 0;
    c.backstab = false;

    const std::vector<ClassPhase> phases = classphases(c);
    for (const ClassPhase& phase : phases) {
        const GroupFields& fields = groupfields[phasegroup(phase.charclass)];
        c.*fields.maximum = phase.levels;
        // The maximum is written before this test, so a phase not yet begun shows its maximum with
        // level 0.
        if (level <= phase.start) continue;
        // With 3 levels planned in the first class, total level 5 gives 3 in the first and 2 in
        // the second.
        c.*fields.level = std::min(level - phase.start, phase.levels);
        if (phase.charclass == Thief) c.backstab = true;
    }

    if (!c.dualclassnewtables) return;
    // Starts at 1 because the first phase has none before it. When a phase suspends, the levels of
    // all earlier phases are cleared, not just the last.
    for (std::size_t phase = 1; phase < phases.size(); ++phase) {
        if (!suspendsformer(phases, phase, level)) continue;
        for (std::size_t former = 0; former < phase; ++former) clearformerlevel(c, phases[former].charclass);
    }
}

}  // namespace

std::vector<ClassPhase> classphases(const Character& c) {
    const std::pair<classcode, int> planned[] = {
        {c.jawb1, c.jawblevels1}, {c.jawb2, c.jawblevels2}, {c.jawb3, c.jawblevels3}, {c.jawb4, maxlevel}};
    std::vector<ClassPhase> phases;
    int start = 0;
    for (const auto& [charclass, levels] : planned) {
        // The first empty place ends the plan, so anything after it is ignored. Phases of 3 and 4
        // levels start at 0 and 3, and a third would start at 7. A fourth class has no planned end
        // and runs to maxlevel.
        if (charclass == NoClass) break;
        phases.push_back({charclass, start, levels});
        start += levels;
    }
    return phases;
}

bool hasphase(const Character& c, const ClassSet& classes) {
    // Looks at the four places directly, without stopping at an empty one, so a set containing
    // NoClass would match any unused place.
    return classes.has(c.jawb1) || classes.has(c.jawb2) || classes.has(c.jawb3) || classes.has(c.jawb4);
}

levelgroup phasegroup(classcode phaseclass) {
    if (oneof(phaseclass, {Fighter, Paladin, Ranger, SolamnicKnight})) return levelgroup::Warrior;
    if (oneof(phaseclass, {Cleric, Druid, Crusader, Monk, Shaman, Anchorite})) return levelgroup::Priest;
    if (oneof(phaseclass, {Thief, Bard, Gypsy})) return levelgroup::Rogue;
    // Wizard is the fallback for whatever is not named above. A new class of another group must be
    // added here or to othergroups, or it is treated as a wizard.
    return phaseclass == Psionicist ? levelgroup::Psionicist : levelgroup::Wizard;
}

std::vector<levelgroup> classgroups(classcode charclass) {
    for (const ClassGroups& row : othergroups) {
        // Copies the groups in the order of the row, which is also the order of the numbers in the
        // level label. ThiefBard names the rogue group twice, so its label has two numbers and its
        // mean counts that group twice.
        if (row.classes.has(charclass)) return {row.groups.begin(), std::ranges::find(row.groups, levelgroup{})};
    }
    return {phasegroup(charclass)};
}

bool belongsto(const Character& c, levelgroup group) {
    return c.*groupfields[group].member || (group == wizard && c.charclass == Tinker);
}

int experiencefor(const Character& c, levelgroup group, int level, classcode phaseclass) {
    // These tables are used as they stand, without the percentage for high scores.
    if (group == wizard && temporaltable(c)) return (*temporaltable(c))[level];
    // The wide type keeps the multiplication from overflowing before the division. A table value
    // of 2000 at 90 percent becomes 1800.
    const long long percent = c.*groupfields[group].xppercent;
    return LongInt{experiencetable(c, group, phaseclass)[level] * percent / 100};
}

void computelevels(Character& c, int row) {
    if (c.charclass == NonAdventurer) {
        // A non-adventurer has no rows, so the row number is not looked at.
        for (const GroupFields& fields : groupfields) c.*fields.level = 1;
        return;
    }
    if (isdualclassed(c)) return duallevelsplit(c, row);

    // The table of a chronomancer, champion or raider has one row for each level.
    for (const levelgroup group : every<levelgroup>) {
        // Runs for groups the character does not belong to as well, so callers must pick out the
        // groups that matter. A group that reaches no level keeps its former one, and several rows
        // in turn can be computed on the same character.
        advance(c, group, [&](int level) {
            if (group == wizard && temporaltable(c)) return level <= row;
            return c.levelxp[row] >= experiencefor(c, group, level);
        });
    }
}

int highestlevel(const Character& c) {
    // Dual-class characters, and those who belong to no group, have the levels of all groups
    // compared; for others a level left in a foreign group must not count.
    const bool anygroup = isdualclassed(c) ||
                          std::ranges::none_of(groupfields, [&](const GroupFields& group) { return c.*group.member; });
    int highest = 0;
    for (const GroupFields& group : groupfields) {
        if (anygroup || c.*group.member) highest = std::max<int>(highest, c.*group.level);
    }
    return highest;
}

void currentclass(Character& c, int level) {
    // Three places are enough: there are at most four phases, so at most three come before the one
    // that suspends them.
    const std::array suspended{&c.suspendedclass1, &c.suspendedclass2, &c.suspendedclass3};
    for (classcode* slot : suspended) *slot = NoClass;
    // Beyond the first phase the answer is NoClass unless a phase below is found to suspend its
    // predecessors. NoClass thus means that the classes are used together.
    c.advancingclass = level <= c.jawblevels1 ? c.jawb1 : NoClass;

    const std::vector<ClassPhase> phases = classphases(c);
    for (std::size_t phase = 1; phase < phases.size(); ++phase) {
        if (!suspendsformer(phases, phase, level)) continue;
        // A later phase that also matches replaces the class chosen by an earlier one.
        c.advancingclass = phases[phase].charclass;
        for (std::size_t former = 0; former < phase; ++former) *suspended[former] = phases[former].charclass;
    }

    for (const ArmorLimit& limit : armorlimits) {
        if (!limit.classes.has(c.advancingclass)) continue;
        for (const Flag flag : limit.flags) {
            // Flags are only switched on here. Calling this for another level does not take back a
            // restriction set before.
            if (flag) c.*flag = true;
        }
    }
}

}  // namespace stargen
