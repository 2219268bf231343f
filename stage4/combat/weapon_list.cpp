/*
 * Lists the weapons a character can use, with weight, damage and ranges, then whole weapon groups,
 * the penalties for other weapons and the fighting styles. The class-group flags decide the
 * penalties, so they are set up for an undead before anything is written and cleared at the end.
 */
#include "stage4/combat/weapon_list.h"

#include <algorithm>

#include "core/rules/weapon_groups.h"
#include "core/rules/weapons.h"

namespace stargen::stage4 {
namespace {

// Kept as positive numbers; the minus sign is part of the printed text.
struct Penalties {
    int nonproficiency, familiarity;
};

// The mildest penalties are tested first, so a character in several groups gets the best of them:
// a warrior and wizard pays 2 and 1, not 5 and 3. A wizard who is also a psionicist passes the
// wizard's test and gets 4 and 2.
Penalties penaltiesof(const Character& c) {
    if (c.iswarrior) return {2, 1};
    if (c.ispriest || c.isrogue || c.isbard) return {3, 2};
    if (c.iswizard && !c.ispsionicist) return {5, 3};
    return {4, 2};
}

void heading(const Character& c, Writer& sheet) {
    if (!isweaponless(c)) return sheet.line("/", c.charactername, " is proficient in the following weapons: ");
    sheet.line("/", c.charactername, " has decided not to learn to use weapons,");
    sheet.line("  other than ", hisher[c.sex], " own body.");
}

// The bracket stays open until the end because a weapon with a two-handed damage needs a second
// line inside it.
void statistics(const Weapon& weapon, Writer& sheet) {
    sheet.write("      [", weapon.weight, " lb ", weapon.statistics);
    if (!weapon.twohandeddamage.empty()) {
        sheet.line(" one-handed");
        sheet.write(repeated(" ", 31), weapon.twohandeddamage, " two-handed");
    }
    sheet.line("]");
}

void pointblank(const WeaponRanges& ranges, Writer& sheet) {
    // A distance of 0 means that none is known for the weapon.
    sheet.line("        Point Blank (+2 on damage): ",
               ranges.pointblankfeet > 0 ? concat(ranges.pointblankfeet, " feet;") : "Ask your referee");
    sheet.lines({"          Point-blank shots with readied, specialty missile ",
                 "            weapons happen at the beginning of the round,",
                 "              regardless of initiative dice."});
}

void rangelines(const WeaponRanges& ranges, Writer& sheet) {
    const auto rangeline = [&](std::string_view label, int yards) {
        // The extra space lines up two-digit distances with three-digit ones.
        sheet.line(label, yards < 100 ? " " : "", yards, " yards;");
    };
    rangeline("        Short Range:                ", ranges.shortrange);
    // A medium range of 0 marks a weapon with a short range only, so the long range is not printed
    // either.
    if (ranges.mediumrange == 0) return sheet.line("          Inaccurate beyond this.");
    rangeline("        Medium Range (-2 \"to hit\"): ", ranges.mediumrange);
    rangeline("        Long Range (-5 \"to hit\"):   ", ranges.longrange);
}

void weaponlines(const Character& c, Writer& sheet, weaponcode code) {
    const Weapon& weapon = weaponrow(code);
    const bool marinersnet = code == weaponcode::Net && c.kitflag[kitnum::Mariner];
    sheet.line("  --", weapon.name, weapontags(c, code), marinersnet ? " (+1 mariner bonus)" : "");
    statistics(weapon, sheet);
    // A short range of 0 marks a weapon without ranges. Point-blank advice needs some degree of
    // mastery in this very weapon; proficiency alone is not enough.
    if (weapon.ranges.shortrange > 0) {
        if (masteryof(c, code) != Mastery::None) pointblank(weapon.ranges, sheet);
        rangelines(weapon.ranges, sheet);
    }
    if (earlyfirearms.has(code)) sheet.line("        Ask your referee about ranges, etc.");
}

void grouplines(const Character& c, Writer& sheet) {
    for (const WeaponGroup& group : weapongrouprows()) {
        // A group with an empty word is left out even when owned.
        if (!(c.*group.owned) || group.sheetword.empty()) continue;
        sheet.line("/", c.charactername, " is proficient with all ", group.sheetword);
    }
}

void penaltylines(const Character& c, Writer& sheet) {
    const Penalties penalties = penaltiesof(c);
    const auto isfamiliar = [&](const Familiarity& kind) { return c.*kind.familiar; };
    // The heading and the lines under it use the same test, so the heading appears exactly when at
    // least one line follows.
    if (std::ranges::any_of(familiarities(), isfamiliar)) {
        sheet.line(c.charactername, " fights at a penalty of -", penalties.familiarity,
                   " (\"familiarity\") with other:");
    }
    for (const Familiarity& kind : familiarities()) {
        if (isfamiliar(kind)) sheet.line(kind.sheetline);
    }
    sheet.line("All other weapon use is at a penalty of -", penalties.nonproficiency, " (\"nonproficiency\").");
    sheet.line();
}

void stylelines(const Character& c, Writer& sheet) {
    for (const stylecode style : every<stylecode>) {
        if (c.fightingstyle[style]) sheet.line(stylename[style], " Fighting Style Specialist");
    }
    sheet.line();
}

}  // namespace

void weaponprofs(Character& c, Writer& sheet) {
    // Must come before the penalties, which read the class-group flags. The clearing at the end
    // belongs to this call, so an early return between them would leave the flags set.
    undeadclassgroup(c);
    heading(c, sheet);
    for (const weaponcode weapon : proficientweapons(c)) weaponlines(c, sheet, weapon);
    grouplines(c, sheet);
    penaltylines(c, sheet);
    stylelines(c, sheet);
    clearundeadclassgroup(c);
}

}  // namespace stargen::stage4
