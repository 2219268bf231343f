/*
 * Builds the characters that the tests start from. makecharacter gives a plain baseline,
 * makedualclass adds a career to it, and the caller then changes fields directly. named and
 * finished take a copy and return it completed, so finished belongs at the end, when the fields it
 * computes from are settled.
 */
#include "tests/support/characters.h"

#include "core/rules/armor_class.h"
#include "core/rules/class_flags.h"
#include "core/rules/level_limits.h"
#include "core/rules/level_table.h"
#include "core/rules/levels.h"
#include "core/rules/sub_abilities.h"

namespace stargen::test {

Character makecharacter(racecode race, classcode charclass, std::initializer_list<classcode> components) {
    Character c;
    c.charactername = "Aldric";
    c.refereename = "Pat";
    c.race = c.racecopy = race;
    c.sex = sexcode::Male;
    c.alignment = aligncode::LawfulGood;
    c.islawful = c.isgood = true;
    c.strength = c.dexterity = c.constitution = c.intelligence = c.wisdom = c.charisma = 12;
    for (const auto half : subabilityscore) c.*half = 12;

    c.charclass = charclass;
    setclassflags(c, charclass);
    for (const classcode component : components) setclassflags(c, component);
    for (const GroupFields& group : groupfields) {
        c.*group.level = 1;
        c.*group.maximum = maxlevel;
        c.*group.xppercent = 100;
    }
    return c;
}

Character makedualclass(std::initializer_list<std::pair<classcode, int>> phases) {
    Character c = makecharacter(racecode::Human, classcode::DualClass);
    const std::array classes{&c.jawb1, &c.jawb2, &c.jawb3, &c.jawb4};
    const std::array lengths{&c.jawblevels1, &c.jawblevels2, &c.jawblevels3};
    for (std::size_t k = 0; const auto& [charclass, levels] : phases) {
        *classes.at(k) = charclass;
        // There are four classes but only three lengths, so the number given with a fourth phase
        // is not stored. With two phases the 30 of the last one lands in jawblevels2. A fifth
        // phase makes at throw.
        if (k < lengths.size()) *lengths.at(k) = levels;
        setclassflags(c, charclass);
        ++k;
    }
    return c;
}

Character named(Character c, std::string_view name) {
    c.charactername = name;
    c.playername = "Robin";
    c.age = 24;
    c.maxage = 96;
    c.langnum = 1;
    c.profspecific[1] = "Common";
    c.appearance1 = "has brown eyes and black hair.";
    return c;
}

Character finished(Character c, int row) {
    // The fixed seed gives the same table in each run.
    Dice dice(1);
    levellimits(c);
    const Character before = c;
    leveltable(c, dice);
    // Assigns only the ArmorLimits part of the copy, so the limits from before leveltable return
    // while the new table stays.
    static_cast<ArmorLimits&>(c) = before;
    c.backstab = before.backstab;
    c.toplevel = c.levelchoices;
    // Replaces the hit points with fixed ones, counted from row 1: 6, 10, 14 and so on, thus 22 in
    // row 5.
    for (int k = 1; k <= c.toplevel; ++k) c.hitpoints[k] = 4 * k + 2;
    c.level = row;
    computelevels(c, row);
    naturalac(c);
    c.height = 70;
    c.weight = 165;
    c.damagetext = "None";
    c.findtrapslabel = "Find Traps:       ";
    return c;
}

}  // namespace stargen::test
