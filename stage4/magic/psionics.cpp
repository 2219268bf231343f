/*
 * Writes the psionic parts of the sheet, for trained psionicists and for wild talents. The table
 * writers first settle a top level, by psionicisttop or wildtalenttop, and then hand levelrow a
 * function that makes each cell, fifteen levels to a row. psionicpowers puts the psionicist's
 * pages together from mentalac, sheetpsionicmodes and the lists of powers by level, while
 * mthacotable and pspprogression are entry points of their own. Only the strength table uses dice,
 * so its numbers depend on the state of the Dice passed in.
 */
#include "stage4/magic/psionics.h"

#include <algorithm>

#include "core/base/bands.h"
#include "core/rules/levels.h"
#include "core/rules/psionic_powers.h"
#include "core/rules/psionics.h"
#include "core/rules/specials.h"
#include "stage4/abilities/level_limit.h"

namespace stargen::stage4 {
namespace {

// What Reason is worth in a mental attack, and Intelligence in defense.
constexpr Band<int> mindbonus[] = {{15, 0}, {17, 1}, {19, 2}, {22, 3}, {25, 4}, {26, 0}};

// Points above 15, never negative: a score of 18 gives 3 and a score of 12 gives 0.
int above15(int score) { return std::max(score - 15, 0); }

int psionicisttop(const Character& c) { return std::min<int>(c.psionicmax, maxlevel); }

// A wild talent grows with the class that goes furthest.
int wildtalenttop(const Character& c) {
    // Starting at 1 leaves a character who belongs to none of these groups one level to print, so
    // the tables are not empty.
    int top = 1;
    for (const levelgroup group : codesfrom<levelgroup::Warrior, levelgroup::Rogue>) {
        // groupfields holds pointers to members, so the maximum is read from the character's own
        // field for that group. Groups the character does not belong to are passed over, whatever
        // their field holds.
        if (belongsto(c, group)) top = std::max<int>(top, c.*groupfields[group].maximum);
    }
    return std::min(top, maxlevel);
}

// A table by level is a row of levels over a row of values, and a second pair of rows from level 16 on.
constexpr int levelsperrow = 15;

// Calls `cell` once for each level, in rising order. pspprogression relies on this, as its cell
// adds to a running total. The row ends at `top` or after fifteen levels, whichever comes first:
// from 16 with a top of 20 it has five cells.
void levelrow(Writer& sheet, std::string_view label, int first, int top, const auto& cell) {
    sheet.write(label);
    for (int level = first; level <= std::min(top, first + levelsperrow - 1); ++level) sheet.write(cell(level));
    sheet.line();
}

// The pair of rows that begins at a level, and an empty line. The `steps` that a level has taken lower the number.
void mthacorows(const Character& c, Writer& sheet, int first, int top, int (*steps)(int level)) {
    const auto cell = [](int value) { return concat(padded(value), "  "); };
    levelrow(sheet, "Level:  ", first, top, cell);
    // The number is 21 less the steps and the Reason bonus. At level 5, before that bonus, a
    // psionicist has 21 - 5 = 16, and a wild talent with (5 + 1) / 2 = 3 steps has 18.
    levelrow(sheet, "MTHACO: ", first, top,
             [&](int level) { return cell(21 - steps(level) - bandfor(mindbonus, c.reason)); });
    sheet.line();
}

void psionicistmthaco(const Character& c, Writer& sheet) {
    const int top = psionicisttop(c);
    const auto everylevel = [](int level) { return level; };
    mthacorows(c, sheet, 1, top, everylevel);
    // A top of exactly 15 gets the additional empty line but no second pair of rows, which needs
    // level 16.
    if (top >= levelsperrow) sheet.line();
    if (top > levelsperrow) mthacorows(c, sheet, levelsperrow + 1, top, everylevel);
}

// The number that opens the brackets of "Danger Sense (8;3/1)"; 0 where there is none.
int powerscore(std::string_view text) {
    // For "(8;3/1)" the two characters are "8;", which gives 8; for "(10;" they are "10". Other
    // two-digit numbers give 0. The semicolon is tested first, so score[0] is never read from an
    // empty view.
    const std::size_t bracket = text.find('(');
    const std::string_view score = bracket == text.npos ? "" : text.substr(bracket + 1, 2);
    if (score == "10") return 10;
    return score.ends_with(';') && between(score[0], '1', '9') ? score[0] - '0' : 0;
}

// What one level adds to the psionic strength.
int pspgain(const Character& c, Dice& dice, int level) {
    const bool d8 = hasspecial(c, specialcode::PspBonus8), d10 = hasspecial(c, specialcode::PspBonus10);
    const bool trained = haspsionicistpowers(c);
    // The extra point needs one of the two specials, goes to wild talents alone and stops after
    // level 15.
    const int wildbonus = !trained && (d8 || d10) && level <= 15 ? 1 : 0;
    // From level 9 the gain is fixed and no die is rolled. A psionicist with Intuition 17 gains 3
    // + 2 = 5 points, and Reason and Fitness no longer count.
    if (level >= 9) return 3 + above15(c.intuition) + wildbonus;

    const int bonus = above15(c.intuition) + above15(c.reason) + above15(c.fitness) + wildbonus;
    // The first level is a set base, not a roll. A wild talent whose power reads "(8;3/1)" starts
    // with 10 + 8 = 18 before bonuses.
    if (level == 1) return (trained ? 15 : 10 + powerscore(c.wildtalentname)) + bonus;
    return dice.roll(!trained ? 4 : d8 ? 8 : d10 ? 10 : 6) + bonus;
}

// `bought`: the character has a special that opens these modes under the second set of rules.
void modenote(const Character& c, Writer& sheet, bool bought) {
    // The order of the tests matters: under psionicistrules without Contact the Contact line is
    // written even for a wild talent. A character who fits no branch gets no note.
    if (!bought && !haswildtalentorpower(c) && !c.psionicistrules) {
        sheet.line("  Not available for this character.");
    } else if (c.psionicistrules && !hasspecial(c, specialcode::Contact)) {
        sheet.line("  Available if \"Contact\" is learned.");
    } else if (haswildtalentorpower(c)) {
        sheet.line("  Ask your referee how to handle these.");
    }
}

// Empty for a slot without a mode, and for a wild talent, whose modes come at no set level.
template <Code C>
std::string modeline(const Character& c, C mode, int level, const ByCode<C, std::string_view>& names) {
    return mode == C{} || haswildtalentorpower(c) ? "" : concat("  Level ", level, ". ", names[mode]);
}

std::string disciplinegained(const Character& c, disciplinecode discipline) {
    // Slots count from 1. The position of the slot sets the level, since the same index picks the
    // discipline and its threshold.
    for (int slot = 1; slot <= psionicslots; ++slot) {
        if (c.psidisciplines[slot] != discipline) continue;
        return concat("Gained at level ", psionicthresholds(c).disciplinelevels[slot]);
    }
    return "Unavailable";
}

// Empty if nothing was left to research at the level.
std::string_view researchtext(const Character& c, PowerKind kind, int level) {
    const disciplinecode discipline = researchedat(c, kind, level);
    // NoDiscipline means that there is no research at this level, so researchpower is not asked
    // for an entry.
    return discipline == disciplinecode::NoDiscipline ? "" : researchpower(kind, discipline).entry->text;
}

void sciencesofthelevel(const Character& c, Writer& sheet, int level) {
    sheet.write("Level ", padded(level), ": ");
    for (const Power& power : powersof(PowerKind::Science)) {
        // Research entries are held back here. Their text comes last, from researchtext, in the
        // call that also ends the line.
        if (gainedat(c, power) == level && !power.entry->isresearch()) sheet.write(power.entry->text, "; ");
    }
    sheet.line(researchtext(c, PowerKind::Science, level));
}

// Two to a line.
void devotionsofthelevel(const Character& c, Writer& sheet, int level) {
    const std::string indent = repeated(" ", 14);
    const auto newline = [&] {
        sheet.line();
        sheet.write(indent);
    };
    sheet.write(indent);
    for (int count = 0; const Power& power : powersof(PowerKind::Devotion)) {
        if (gainedat(c, power) != level) continue;
        // `count` is the number of entries already met, so a break comes before the third, the
        // fifth and so on, and none before the first.
        if (count > 0 && count % 2 == 0) newline();
        ++count;
        if (!power.entry->isresearch()) sheet.write(power.entry->text, "; ");
    }
    const std::string_view research = researchtext(c, PowerKind::Devotion, level);
    // Research gets a line of its own. If there is none, the call below only ends the current
    // line.
    if (!research.empty()) newline();
    sheet.line(research);
}

}  // namespace

void psionicistnotes(const Character& c, Writer& sheet, Dice& dice) {
    sheet.line('/', c.charactername, " is a psionicist.  For details, see");
    sheet.lines({"  \"The Complete Psionics Handbook\".", "  These characters are often secretive."});
    pspprogression(c, sheet, dice);
    levellimit(c, sheet, "psionicist level ", c.psionicmax);
}

void psionicpowers(const Character& c, Writer& sheet) {
    // Indexed by disciplinecode, so the strings must stay in the order of the codes.
    constexpr ByCode<disciplinecode, std::string_view> labels{
        "  Clairsentience:   ", "  Psychokinesis:    ", "  Psychometabolism: ", "  Psychoportation:  ",
        "  Telepathy:        "};
    sheet.line("Here are the ", c.psiassignall ? "career" : "current", " psionic abilities for ", c.charactername,
               "...");
    sheet.line();
    mentalac(c, sheet);
    sheet.line();
    for (const disciplinecode discipline : every<disciplinecode>) {
        sheet.line(labels[discipline], disciplinegained(c, discipline));
    }
    sheet.line();
    sheetpsionicmodes(c, sheet);
    psionicistmthaco(c, sheet);
    for (int level = 1; level <= c.psiassignlevels; ++level) {
        sciencesofthelevel(c, sheet, level);
        devotionsofthelevel(c, sheet, level);
    }
    sheet.lines({"", "Edit as required if a science or devotion",
                 "  is to be learned twice to get a power check bonus.", "", ""});
}

void sheetpsionicmodes(const Character& c, Writer& sheet) {
    const PsionicThresholds levels = psionicthresholds(c);
    sheet.line("Psionic attack modes:");
    // contactattackmodes counts for both lists, contactattacksplus only for attack and
    // psidefensemodes only for defense.
    modenote(c, sheet, c.contactattackmodes || c.contactattacksplus);
    for (int slot = 1; slot <= psionicslots; ++slot) {
        // A slot without a mode still takes up a line here, while the defense list below leaves
        // such slots out.
        sheet.line(modeline(c, c.attackmodes[slot], levels.attacklevels[slot], attackmodenames));
    }
    if (hasspecial(c, specialcode::PsionicAttackBonus)) {
        sheet.lines({"Bonus of 1 on all psionic attack rolls for this character.", ""});
    }

    sheet.line("Psionic defense modes:");
    modenote(c, sheet, c.contactattackmodes || c.psidefensemodes);
    for (int slot = 1; slot <= psionicslots; ++slot) {
        const std::string line = modeline(c, c.defensemodes[slot], levels.defenselevels[slot], defensemodenames);
        if (!line.empty()) sheet.line(line);
    }
    sheet.lines({"", ""});
    if (hasspecial(c, specialcode::PsionicDefenseBonus)) {
        sheet.lines({"Bonus of 1 on all psionic defense rolls for this character.", ""});
    }
}

void mentalac(const Character& c, Writer& sheet) {
    if (c.nopsionics) return;
    // A purchase is worth two points to a psionicist and one to others. With Wisdom 17 and one
    // purchase a psionicist has 10 - 2 - 2 = 6, before the Intelligence bonus is taken off.
    const int bought = c.mentalacbought * (c.ispsionicist ? 2 : 1);
    sheet.write("Mental Armor Class: ", 10 - above15(c.wisdom) - bandfor(mindbonus, c.intelligence) - bought);
    if (c.wisdom > 15) sheet.write(" (wisdom=", c.wisdom, ')');
    if (c.intelligence > 15) sheet.write(" (intelligence=", c.intelligence, ')');
    // Shows the number of purchases, not of points: two by a psionicist read "x2" although they
    // take off 4.
    if (bought > 0) sheet.write(" (Mental Armor", c.mentalacbought > 1 ? concat(" x", c.mentalacbought) : "", ')');
    sheet.line();
}

void mthacotable(const Character& c, Writer& sheet) {
    const int top = wildtalenttop(c);
    for (int first = 1; first <= top; first += levelsperrow) {
        // A wild talent takes one step for every two levels: levels 1 and 2 count as one step,
        // levels 3 and 4 as two.
        mthacorows(c, sheet, first, top, [](int level) { return (level + 1) / 2; });
    }
}

void pspprogression(const Character& c, Writer& sheet, Dice& dice) {
    const int top = haspsionicistpowers(c) ? psionicisttop(c) : wildtalenttop(c);
    sheet.line("/Psionic strength progression (intuition=", c.intuition, " reason=", c.reason, " fitness=", c.fitness,
               "):");
    sheet.line();
    // Declared outside the loop so that the sum carries over between rows: the cell for level 16
    // builds on that for level 15. Dice are rolled for levels 2 to 8 only.
    int total = 0;
    for (int first = 1; first <= top; first += levelsperrow) {
        levelrow(sheet, "Level:", first, top, [](int level) { return concat("  ", padded(level)); });
        levelrow(sheet, "PSP:  ", first, top, [&](int level) {
            total += pspgain(c, dice, level);
            return concat(' ', rightaligned(total, 3));
        });
        sheet.line();
    }
    if (top <= levelsperrow) sheet.line();
}

}  // namespace stargen::stage4
