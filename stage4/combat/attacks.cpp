/*
 * Writes how many attacks a character has per round, with weapons and with the mind, and tells
 * after which levels the weapon rates change. For weapons, a level is first turned into one of
 * five bands, and the band picks the text from a table. The general rate shares the line of the
 * heading; below it come the weapons of specialization or expertise, then the psionic attacks. The
 * ranges in combat_rolls.cpp break on the same bands, so they stay in step with these texts.
 */
#include "stage4/combat/attacks.h"

#include "core/base/bands.h"
#include "core/rules/levels.h"
#include "core/rules/specials.h"
#include "core/rules/weapons.h"
#include "stage4/magic/psionics.h"

namespace stargen::stage4 {
namespace {

using enum weaponcode;

// The width of "Attacks per round: " without its slash, so that further lines start under the
// first rate. Some lines below hold their spaces in the text itself and do not follow a change
// here.
constexpr int indent = 19;

// The five bands of levels in which the rates stay the same.
constexpr Band<int> ratebands[] = {{6, 1}, {12, 2}, {20, 3}, {25, 4}, {maxlevel, 5}};
using Rates = Array<std::string_view, 1, 5>;

// The even bands hold the long texts, with their own spaces at both ends; warriorattacks relies on
// this when it breaks the line after them.
constexpr Rates warriorrates{"One", "  Two (odd rounds) or one (even rounds) ", "Two",
                             "  Three (odd rounds) or two (even rounds) ", "Three"};

constexpr std::string_view referee = ": Check with your referee";

struct WeaponRates {
    WeaponSet weapons;
    Rates rates;
};

// The first row that holds a weapon decides its rates. The five texts follow the bands: a light
// crossbow at level 13 is in band 3 and gets 2 bolts per round.
constexpr WeaponRates missilerates[] = {
    {{LongBow, ShortBow, CompositeBow},
     {": 2 arrows per round", ": 3 arrows per round", ": 4 arrows per round", ": 5 arrows per round",
      ": 6 arrows per round"}},
    {{HeavyCrossbow},
     {": 1 bolt / 2 rounds", ": 1 bolt / round", ": 3 bolts / 2 rounds", ": 2 bolts / round", ": 5 bolts / 2 rounds"}},
    {{LightCrossbow},
     {": 1 bolt / round", ": 3 bolts / 2 rounds", ": 2 bolts / round", ": 5 bolts / 2 rounds", ": 3 bolts / round"}},
    {{Derringer, Carbine, Rifle},
     {": 1 bullet / round", ": 3 bullets / 2 round", ": 2 bullet / round", ": 5 bullets / 2 rounds",
      ": 3 bullet / round"}},
    {{ArmyRevolver, NavyRevolver}, {": 6 bullets / round", referee, referee, referee, referee}},
    {{RepeatingCarbine, RepeatingRifle}, {": 4 bullets / round", referee, referee, referee, referee}},
    {{Scattergun, Shotgun}, {": 2 shots / round", referee, referee, referee, referee}},
    {{Sling},
     {": 2 shots (odd rounds) or 1 shot (even rounds)", ": 2 shots / round)", ": 5 shots per 2 rounds)",
      ": 2 shots (odd rounds) or 1 shot (even rounds)", ": 4 shots (odd rounds) or 3 shot (even rounds)"}},
    {{StaffSling},
     {": 1 shot per round", ": 3 shots per 2 rounds", ": 2 shots per round", ": 5 shots per 2 rounds",
      ": 3 shots per round"}},
    {{Arquebus}, {": 1 shot per 3 rounds", ": 1 shot per 2 rounds", ": 1 shot per round", referee, referee}},
    {{HandGunne, Caliver}, {": 1 shot per 2 rounds", ": 1 shot per round", ": 3 shots per 2 rounds", referee, referee}},
    {{Musket, BeltPistol, HorsePistol, Lasso, Net}, {referee, referee, referee, referee, referee}},
    {{MilitaryDart},
     {": 4 (?) per round", ": 5 (?) per round", ": 6 (?) per round", ": 7 (?) per round", ": 8 (?) per round"}},
};

constexpr Rates meleerates{": 2 (odd rounds) or 1 (even rounds)", ": 2", ": 3 (odd rounds) or 2 (even rounds)", ": 3",
                           ": 4 (odd rounds) or 3 (even rounds)"};

const Rates& ratesof(weaponcode weapon) {
    for (const WeaponRates& row : missilerates) {
        if (row.weapons.has(weapon)) return row.rates;
    }
    // A weapon in no missile row counts as melee, so a new missile weapon needs an entry in the
    // table.
    return meleerates;
}

// An undead and a tinker belong to no group, but each advances on the table of one.
int ownlevel(const Character& c) {
    if (c.charclass == classcode::Undead) return c.fighterlevel;
    return c.charclass == classcode::Tinker ? int{c.wizardlevel} : highestlevel(c);
}

void specialistrates(const Character& c, Writer& sheet) {
    const int level = ownlevel(c);
    // A level of 0 or above maxlevel has no band, so nothing is written for it.
    if (!between(level, 1, maxlevel)) return;
    const int band = bandfor(ratebands, level);
    for (const weaponcode weapon : every<weaponcode>) {
        // Testing both marks in one pass gives a single line to a weapon that is specialized and
        // also the weapon of expertise.
        if (!c.weaponspecialized[weapon] && weapon != c.wpnofexpertise) continue;
        sheet.line(repeated(" ", indent), weaponname(weapon), ratesof(weapon)[band]);
    }
    // Reached from level 7 on by characters who are not warriors.
    if (band > 1 && !c.iswarrior) sheet.line("                      (Double-check this with your referee....)");
}

void warriorattacks(const Character& c, Writer& sheet) {
    // Multiple attacks gained through undeath can bring a character here without any fighter
    // level.
    if (c.fighterlevel == 0) return sheet.line("One");
    const int band = bandfor(ratebands, c.fighterlevel);
    sheet.write(warriorrates[band]);
    // A rate that differs between odd and even rounds fills its line.
    if (band % 2 == 0) {
        sheet.line();
        sheet.write(repeated(" ", 21));
    }
    sheet.line(" with a hand-held weapon, or 2 arrows");
}

void singleattack(const Character& c, Writer& sheet) {
    sheet.write("One");
    if (c.specialized) sheet.write(" (non-specialized)");
    if (c.wpnofexpertise != NoWeapon) sheet.write(" (non-expert)");
    sheet.line(hasspecialistrates(c) ? "; " : ";");
}

void psionicistattacks(const Character& c, Writer& sheet) {
    sheet.write(repeated(" ", indent));
    if (between(c.psioniclevel, 1, 6)) {
        sheet.line("One psionic attack per round");
    } else if (between(c.psioniclevel, 7, 12)) {
        sheet.lines({"Two psionic attacks in odd-numbered rounds",
                     "                   One psionic attack in even-numbered rounds"});
    } else if (between(c.psioniclevel, 13, 20)) {
        sheet.line("Two psionic attacks per round");
    } else {
        sheet.line("Two psionic attacks per round, or ask your referee");
    }
}

void wildtalentattack(const Character& c, Writer& sheet) {
    // Contact is a special power under the psionicist rules and a proficiency otherwise, so the
    // rules in use decide where to look for it.
    const bool contact = c.psionicistrules ? hasspecial(c, specialcode::Contact) : c.hasprof[profcode::Contact];
    sheet.line("                   One psionic attack per round", contact ? "" : " (when \"Contact\" is learned)");
}

}  // namespace

bool hasspecialistrates(const Character& c) { return c.specialized || c.wpnofexpertise != NoWeapon; }

void attacksperround(const Character& c, Writer& sheet) {
    // The line stays open here; the general rate completes it.
    sheet.write("/Attacks per round: ");
    if (c.iswarrior || c.udmultipleattacks) {
        warriorattacks(c, sheet);
    } else {
        singleattack(c, sheet);
    }
    if (hasspecialistrates(c)) specialistrates(c, sheet);
    if (c.ispsionicist) psionicistattacks(c, sheet);
    if (haswildtalentorpower(c)) wildtalentattack(c, sheet);
}

// Level 6 answers true, being in band 1 while 7 is in band 2; levels 7 to 11 answer false.
bool endsrateband(int level) { return bandfor(ratebands, level) != bandfor(ratebands, level + 1); }

}  // namespace stargen::stage4
