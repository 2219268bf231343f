/*
 * Writes which classes a dual-class character may use at the current level, and which acts would
 * cost experience points. With no advancing class the character is free in every class begun so
 * far; otherwise the sheet names the advancing class and, after the first class, lists what to
 * avoid. Either way the classes still to come are named last, followed by a blank line.
 */
#include "stage4/combat/dual_class.h"

#include "core/rules/levels.h"
#include "stage4/notes.h"

namespace stargen::stage4 {
namespace {

using enum classcode;

// The ranges depend on the order of classcode: a class inserted between the ends of one becomes a
// wizard here.
constexpr ClassSet wizards = ClassSet::range(Abjurer, Transmuter) | ClassSet::range(FireWizard, WaterWizard) |
                             ClassSet::range(Dimensionalist, Artificer) |
                             ClassSet{Magician, IceWizard, WildMage, Arcanist};
constexpr ClassSet unprohibited{Fighter, Paladin, Cleric, Monk, Shaman, Avenger};

bool suspended(const Character& c, const ClassSet& classes) {
    return classes.has(c.suspendedclass1) || classes.has(c.suspendedclass2) || classes.has(c.suspendedclass3);
}

bool nowwizard(const Character& c) { return wizards.has(c.advancingclass); }

// What the sect of a former cleric forbade already is no penalty of the second class.
bool justleftclergy(const Character& c) { return c.advancingclass == c.jawb2 && c.jawb1 == Cleric; }

bool boundbysect(const Character& c) {
    const bool limits =
        c.sectnoarmor || c.sectnoshield || c.sectnonmetal || c.sectleatheronly || c.sectchainonly || c.sectstuddedonly;
    return limits && oneof(c.advancingclass, {Cleric, Monk, Shaman, Anchorite}) && !c.ismonk && !c.isshaman;
}

// Several rows can apply at once. The one on multiple blows needs a suspended warrior class, new
// tables for each class and a fightermax above 6, since up to level 6 a warrior strikes only once
// a round anyway.
constexpr Note penalties[] = {
    {WHEN(c.dualclassnewtables), "  -- using old combat or saving throw tables;"},
    {WHEN(suspended(c, {Fighter, Paladin, Ranger}) && c.fightermax > 6 && c.dualclassnewtables),
     "  -- striking multiple blows in a round;"},
    {WHEN(suspended(c, {Paladin})), "  -- using special paladin skills or paladin spells;"},
    {WHEN(suspended(c, {Ranger})), "  -- using special ranger skills or ranger spells;"},
    {WHEN(suspended(c, {Cleric, Anchorite})), "  -- using special cleric skills or cleric spells;"},
    {WHEN(suspended(c, {Druid})), "  -- using special druid skills or druid spells;"},
    {WHEN(suspended(c, {Gypsy})), "  -- using gypsy talents;"},
    {WHEN(suspended(c, {Psionicist})), "  -- using psionics;"},
    {WHEN(suspended(c, {Bard})), "  -- using special bard skills or bard spell tables;"},
    {WHEN(suspended(c, {Thief})), "  -- using special thieving skills or backstabbing;"},
    {WHEN(suspended(c, wizards)), "  -- casting spells as a wizard;"},
    {nowwizard, "  -- using non-wizardly weapons;"},
    {WHEN(nowwizard(c) && !(justleftclergy(c) && c.sectnoarmor)), "  -- wearing any armor;"},
    {WHEN(nowwizard(c) && !(justleftclergy(c) && c.sectnoshield)), "  -- carrying any shield;"},
    {boundbysect, "  -- breaking armor/shield prohibitions for ", THEN(hisher[c.sex], " sect;")},
    {WHEN(!nowwizard(c) && !unprohibited.has(c.advancingclass)), "  -- breaking ",
     THEN(c.classname[c.advancingclass], " armor/shield prohibitions.")},
};

void freeinall(const Character& c, Writer& sheet) {
    sheet.write("May function freely as ");
    for (std::string_view separator; const ClassPhase& phase : classphases(c)) {
        // A class counts from the level after its start: with starts at 0 and 5, level 5 names the
        // first class only, and level 6 joins both with "and/or".
        if (phase.start < c.level) sheet.write(separator, c.classname[phase.charclass]);
        separator = " and/or ";
    }
    sheet.line('.');
}

void freeinone(const Character& c, Writer& sheet) {
    sheet.line("Functions freely as ", c.classname[c.advancingclass], '.');
    // In the first class there is no former one to fall back on, so no penalties are listed.
    if (c.advancingclass == c.jawb1) return;
    sheet.line("Experience point penalties for...");
    writenotes(c, sheet, penalties);
}

}  // namespace

void dualclasspenalties(const Character& c, Writer& sheet) {
    if (c.advancingclass == NoClass) {
        freeinall(c, sheet);
    } else {
        freeinone(c, sheet);
    }
    for (const ClassPhase& phase : classphases(c)) {
        // The opposite of the test in freeinall: a class with its start at 5 is still to come at
        // level 5 and has begun at 6.
        if (c.level <= phase.start) sheet.line("No ", c.classname[phase.charclass], " abilities yet.");
    }
    sheet.line();
}

}  // namespace stargen::stage4
