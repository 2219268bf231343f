/*
 * Writes the thief-like skills of rogues, bards, rangers and others who picked some up, along with
 * their rules of growth and the limit of level. A single table ties each skill to its ownership
 * flag, its percentage and its label; callers choose a set of codes, and one routine prints the
 * matching rows in table order. Rangers differ in that their stealth is computed from level
 * tables, then adjusted for scores and race on a copy of the character. The ranger's notes store
 * the result back, because the shared printing routine reads percentages from the character.
 */
#include "stage4/abilities/thief_skills.h"

#include <algorithm>

#include "core/rules/levels.h"
#include "core/rules/specials.h"
#include "core/rules/thief_skills.h"
#include "stage4/abilities/level_limit.h"

namespace stargen::stage4 {
namespace {

using enum classcode;
using enum specialcode;

// A woodsman's stealth is halved in town, and a thief's is not.
std::string_view wildernessonly(const Character& c) {
    // True for the listed fighter and ranger classes, and for a character with a ranger phase
    // unless there is a thief phase as well. Ranger together with Thief therefore gets no remark
    // about the wilderness.
    const bool woodsman =
        oneof(c.charclass, {Fighter, Paladin, Ranger, RangerCleric, RangerMagician, RangerPsionicist, RangerBard}) ||
        (hasphase(c, {Ranger}) && !hasphase(c, {Thief}));
    return woodsman ? " (1/2 if not in wilderness)" : "";
}

// One printable skill. The pointers to members let the same loop test ownership and fetch the
// percentage without a branch for each skill.
struct Skill {
    specialcode code;
    Flag owned;  // the thief ability, which for Detect Magic is not the special "Detect Magic daily"
    Integer ThiefSkills::*chance;
    std::string_view label;
};

using C = Character;

// The order here is the order on the sheet, whatever order a set was built in. Traps have no label
// because their wording varies: skilllines sends that row to traplines with the label its caller
// gave.
constexpr Skill sheetskills[] = {
    {PickPockets, &C::haspickpockets, &ThiefSkills::pickpockets, "  Pick Pockets:     "},
    {OpenLocks, &C::hasopenlocks, &ThiefSkills::openlocks, "  Open Locks:       "},
    {FindRemoveTraps, &C::hasfindtraps, &ThiefSkills::findtraps},
    {MoveSilently, &C::hasmovesilently, &ThiefSkills::movesilently, "  Move Silently:    "},
    {HideInShadows, &C::hashideinshadows, &ThiefSkills::hideinshadows, "  Hide in Shadows:  "},
    {DetectNoise, &C::hasdetectnoise, &ThiefSkills::detectnoise, "  Detect noise:     "},
    {ClimbWalls, &C::hasclimbwalls, &ThiefSkills::climbwalls, "  Climb Walls:      "},
    {ReadLanguages, &C::hasreadlanguages, &ThiefSkills::readlanguages, "  Read languages:   "},
    {DetectMagic, &C::hasdetectmagic, &ThiefSkills::detectmagic, "  Detect Magic:     "},
    {DetectIllusion, &C::hasdetectillusion, &ThiefSkills::detectillusion, "  Detect Illusion:  "},
    {Bribe, &C::hasbribe, &ThiefSkills::bribeofficial, "  Bribe Official:   "},
    {Tunneling, &C::hastunneling, &ThiefSkills::digtunnel, "  Dig Tunnel:       "},
    {EscapeBonds, &C::hasescapebonds, &ThiefSkills::escapebonds, "  Escape Bonds:     "},
};

using SkillSet = CodeSet<specialcode>;

// The skills a bard's notes may show. Traps are not among them, which is why bardnotes can leave
// out the traps label.
constexpr SkillSet bardskills{PickPockets, DetectNoise, ClimbWalls, ReadLanguages, DetectMagic};
// The two skills that get the wilderness remark, and the ones that rangers work out from their own
// tables.
constexpr SkillSet stealthskills{MoveSilently, HideInShadows};

// Goes by the ownership flags and not by the percentages, so a skill that is held at 0% is still
// listed.
SkillSet heldskills(const Character& c) {
    SkillSet held;
    for (const Skill& skill : sheetskills) {
        if (c.*skill.owned) held.add(skill.code);
    }
    return held;
}

void traplines(const Character& c, Writer& sheet, std::string_view label) {
    sheet.write("  ", label, padded(c.findtraps), '%');
    if (c.splittraps) return sheet.line(" (1/2 if invisible/magic, 96-100 triggers)");
    sheet.line();
    sheet.line("  Remove Traps:     ", padded(c.removetraps), "% (1/2 if invisible/magic, 96-00 springs)");
}

// Prints the rows whose code is in the given set and does not check ownership; that is left to the
// caller, usually by way of heldskills. A set that includes traps needs a label as well, since the
// default is empty.
void skilllines(const Character& c, Writer& sheet, const SkillSet& skills, std::string_view trapslabel = "") {
    for (const auto& [code, owned, chance, label] : sheetskills) {
        if (!skills.has(code)) continue;
        if (code == FindRemoveTraps) {
            traplines(c, sheet, trapslabel);
        } else {
            sheet.line(label, padded(c.*chance), '%', stealthskills.has(code) ? wildernessonly(c) : "");
        }
    }
}

constexpr std::string_view probabilitiesnote = "  These probabilities vary depending on circumstances.";

void specialabilitieshead(const Character& c, Writer& sheet) {
    sheet.line('/', c.charactername, " also has the following special abilities:");
}

// How the percentages of a class grow.
struct Growth {
    // The classes are looked up only for dual-classed characters, to find the phase that the
    // growth belongs to. The other three texts are complete lines.
    ClassSet classes;
    std::string_view perlevel, atfirstlevel, afterfirstlevel;
};

constexpr Growth thiefgrowth{{Thief, Gypsy},
                             "  At each new level, distribute 30 additional % points.",
                             "At thieving level 1, distribute 60 additional points.",
                             "  At each level after that, distribute 30 more."};
constexpr Growth bardgrowth{{Bard},
                            "  At each new level, distribute 15 additional % points.",
                            "At bard level 1, distribute 20 additional points.",
                            "  At each level after that, distribute 15 more."};

// Chooses the line on future growth. A single class is finished when roguelevel equals roguemax. A
// dual-classed character with a rogue level keeps growing; without one, the answer depends on
// where the matching phase starts.
void growthnote(const Character& c, Writer& sheet, const Growth& growth) {
    constexpr std::string_view finished = "  These will not increase.";
    if (c.charclass != DualClass) return sheet.line(c.roguelevel == c.roguemax ? finished : growth.perlevel);
    if (c.roguelevel > 0) return sheet.line(growth.perlevel);
    // The first phase among the growth's classes decides. If it starts at 5, a character of level
    // 4 or 5 gets the two lines on how to begin, and one of level 6 is told that the percentages
    // are finished.
    for (const ClassPhase& phase : classphases(c)) {
        if (!growth.classes.has(phase.charclass)) continue;
        return c.level <= phase.start ? sheet.lines({growth.atfirstlevel, growth.afterfirstlevel})
                                      : sheet.line(finished);
    }
    // Reached only by a dual-classed character with no rogue level and no phase among the growth's
    // classes, so callers should pass the growth that fits the character.
    sheet.write("OOH, I MESSED UP!!!!!!!!!");
}

// clang-format off
//                                 level: 1   2   3   4   5   6   7   8   9  10  11  12  13  14  15 and up
constexpr Array<int, 1, 15> rangermove{  15, 21, 27, 33, 40, 47, 55, 62, 70, 78, 86, 94, 99, 99, 99};
// Both tables count from 1, so a level is its own index: level 4 gives 33 to move silently and 25
// to hide, before any adjustment.
constexpr Array<int, 1, 15> rangerhide{  10, 15, 20, 25, 31, 37, 43, 49, 56, 63, 70, 77, 85, 93, 99};
// clang-format on

// Percentages that were settled along with the thief skills take the place of the ranger's own.
bool hidesasranger(const Character& c) { return !c.wildernessnote && (c.hasmovesilently || c.hashideinshadows); }

struct HideMove {
    int move, hide;
};

// Takes the character by value, since the adjustments work on a whole character and the caller's
// must stay as it was. From level 1 up, both percentages are overwritten, so earlier figures have
// no effect. At level 0 the character's own figures are the starting point.
HideMove rangerhidemove(Character c, int level) {
    if (level > 0) {
        // Levels past the end use the last entry: level 20 reads index 15, which is 99 in both
        // tables.
        c.movesilently = rangermove[std::min(level, rangermove.size())];
        c.hideinshadows = rangerhide[std::min(level, rangerhide.size())];
    }
    scorethiefskills(c);
    racethiefskills(c);
    // Limits come last so that no adjustment can push past them: a sum of 104 becomes 99, and one
    // of -5 becomes 0.
    return {std::clamp<int>(c.movesilently, 0, 99), std::clamp<int>(c.hideinshadows, 0, 99)};
}

}  // namespace

void sheetthiefskills(const Character& c, Writer& sheet) {
    sheet.lines({"/Multiply damage dice when striking from behind:", "  Levels 1-4:   x2", "  Levels 5-8:   x3",
                 "  Levels 9-12:  x4", "  Levels 13-:   x5.", "  This character must be striking by surprise."});
    // Someone with a dual class gets the advice on armor and a plainer heading; everyone else gets
    // the heading shared with bards and rangers.
    if (c.charclass == DualClass) {
        sheet.line("/Thieves work best in leather armor or less, without shield.");
        sheet.line("Here are ", c.charactername, "'s thieving abilities.");
    } else {
        specialabilitieshead(c, sheet);
    }
    // Whatever the character owns is listed, with the traps label that was stored on the
    // character.
    skilllines(c, sheet, heldskills(c), c.findtrapslabel);
    sheet.line(probabilitiesnote);
    growthnote(c, sheet, thiefgrowth);
    sheet.line("No thief of any sort can use a shield here.");
    if (c.alignment == aligncode::LawfulGood) {
        sheet.lines({"/Lawful-good thief-class characters are NOT", "  involved in wrongful activities of any kind.",
                     "  They are specialists in criminal investigation,",
                     "  security, acrobatics, woodsmanship, or covert action."});
    }
    // Only a thief with dexterity of 14 or more gets the remark. Otherwise an empty text goes
    // along, which levellimit skips; for a human it writes just the blank line.
    levellimit(c, sheet, "thieving level ", c.roguemax,
               {c.isthief && c.dexterity > ordinaryscore ? "  This includes high-dexterity bonus." : ""});
}

void bardnotes(const Character& c, Writer& sheet) {
    constexpr int bardmaximum = 12;
    sheet.line('/', c.charactername, " is an accomplished musician and entertainer.");
    sheet.line(c.charactername, " influences others by talking or playing music.");
    sheet.line(c.charactername, " earns an individual experience award of 100 XP/level");
    sheet.line("  for each appropriate attempt to influence others.");
    specialabilitieshead(c, sheet);
    // Intersecting the two sets shows a skill only if the bard both owns it and may have it listed
    // here; an owned Open Locks stays out.
    skilllines(c, sheet, heldskills(c) & bardskills);
    sheet.lines({"  Identify item:    Check with your referee", probabilitiesnote});
    growthnote(c, sheet, bardgrowth);
    // Both scores must be above 13: dexterity 16 with charisma 13 earns no remark.
    const bool gifted = c.dexterity > ordinaryscore && c.charisma > ordinaryscore;
    levellimit(c, sheet, "bard level ", bardmaximum, {gifted ? "  This includes high-dexterity/charisma bonus." : ""});
}

// Not const, because the computed stealth percentages are written into the character.
void rangernotes(Character& c, Writer& sheet) {
    sheet.line(c.charactername, " owns only what ", hisher[c.sex], " mount can carry.");
    sheet.line(c.charactername, " calms wild animals: Roll 5+Level-HD or less on d20.");
    sheet.line(c.charactername, " has automatic rapport with other animals.");
    if (c.charclass == RangerCleric) sheet.line("Ranger-Clerics bring spells in both categories.");
    // Skipped when the stealth figures were settled with the thief skills, so that those are not
    // replaced by the ranger's own.
    if (hidesasranger(c)) {
        const HideMove stealth = rangerhidemove(c, c.fighterlevel);
        // The results must be stored before skilllines runs, since it prints what the character
        // holds. They stay there afterwards, and at level 0 a second run would start from these
        // adjusted figures.
        c.movesilently = stealth.move;
        c.hideinshadows = stealth.hide;
        specialabilitieshead(c, sheet);
        skilllines(c, sheet, stealthskills);
        sheet.line(probabilitiesnote);
    }
    sheet.line();
}

// Shows the growth of a ranger's stealth over the whole career, with a column for each of the two
// skills that is owned. Each row is computed anew, so the character's present level and
// percentages play no part.
void rangerhidemovetable(const Character& c, Writer& sheet) {
    if (!hidesasranger(c)) return;
    const bool both = c.hashideinshadows && c.hasmovesilently;
    sheet.line(both                 ? "/          Hide in Shadows   Move Silently"
               : c.hashideinshadows ? "/          Hide in Shadows"
                                    : "/          Move Silently");
    sheet.line();
    // Stops at the lower of the class limit and maxlevel: a fightermax of 9 gives nine rows, and
    // one of zero gives only the headings and the closing remark.
    for (int level = 1; level <= std::min<int>(c.fightermax, maxlevel); ++level) {
        const HideMove stealth = rangerhidemove(c, level);
        sheet.write("  Level ", level, padstring(level), ":     ");
        // When there are two columns, the wide gap after the sign brings the second figure under
        // its heading. The order of the columns must match the heading above.
        if (c.hashideinshadows) sheet.write(padded(stealth.hide), both ? "%              " : "%");
        if (c.hasmovesilently) sheet.write(padded(stealth.move), "% ");
        sheet.line();
    }
    sheet.line("  Varies with circumstances.  Halve the percentages");
    sheet.line("    for ", c.charactername, " when ", heshe[c.sex], " is not in the wilderness.");
    sheet.line();
}

// Covers those who own thief skills without being rogues or bards, whose skills are listed in
// notes of their own.
void otherthiefskills(const Character& c, Writer& sheet) {
    SkillSet skills = heldskills(c);
    // For a ranger, stealth alone is no reason to write this section: one who owns just the two
    // stealth skills leaves an empty set here and returns.
    if (c.isrogue || c.isbard || (c.isranger ? skills - stealthskills : skills).empty()) return;
    if (c.isfighter || c.isranger) skills.remove(MoveSilently);
    if (c.hasmovesilently) skills.remove(HideInShadows);

    sheet.lines({"", "Here are the initial percent chances for a", "  thief of your race, aim, and balance.",
                 "One possible system is to add 5% per level,", "  including the first, to each ability.",
                 "Another possible system would be to award 5%", "  for each character point spent for this purpose.",
                 "These ideas could even be combined.", ""});
    // Gives one label for finding and removing traps, as these characters do not go through
    // sheetthiefskills with its stored label.
    skilllines(c, sheet, skills, "Find/Remove Traps:");
    sheet.line();
}

// The text is the same for every character, so the decision whether it belongs on the sheet rests
// with the caller.
void climbingtable(Writer& sheet) {
    sheet.lines({
        "/Bonuses and penalties for climbing walls:",
        "  Rope and wall               +55%",
        "  Encumbrance                 - 5% per degree",
        "  Below half HP               -10%",
        "  Rappelling, rope held       +50%",
        "  Rappelling, rope free       +30%",
        "  Handholds (ledges, tree)    +40%",
        "  Sloped inward               +25%",
        "  Sloped outward              -25%",
        "  Slippery, crumbling         -25%",
        "  Slippery, icy, slimy        -40%",
        "",
        "  See \"The Complete Bard's Handbook\".",
        "",
    });
}

}  // namespace stargen::stage4
