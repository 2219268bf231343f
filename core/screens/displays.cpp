/*
 * Writes a character's heading, ability scores and thief skills to the Writer it is given.
 * showheader builds the heading from orderword, classtext and the character's own fields, leaving
 * out several that are not set. showscores walks a table of member pointers beside a table of
 * labels, and showabilities is that walk with the screen's labels. Nothing here changes the
 * character.
 */
#include "core/screens/displays.h"

#include "core/rules/levels.h"
#include "core/screens/edge.h"

namespace stargen {
namespace {

struct ScoreColumn {
    ShortInt Character::*score;
    Byte Character::*percentile = nullptr;
};

// Rows and columns must match those of ScoreLabels, since showscores uses the same indexes for
// both. Only the strength row has percentiles; elsewhere the pointer is null.
constexpr ScoreColumn scorelines[6][3] = {
    {{&Character::strength, &Character::estrstrength},
     {&Character::muscle, &Character::estrmuscle},
     {&Character::stamina, &Character::estrstamina}},
    {{&Character::dexterity}, {&Character::aim}, {&Character::balance}},
    {{&Character::constitution}, {&Character::health}, {&Character::fitness}},
    {{&Character::intelligence}, {&Character::reason}, {&Character::knowledge}},
    {{&Character::wisdom}, {&Character::intuition}, {&Character::willpower}},
    {{&Character::charisma}, {&Character::leadership}, {&Character::appearance}},
};

constexpr ScoreLabels screenlabels = {
    {"Strength:     ", "   Muscle:    ", "   Stamina     "},
    {"Dexterity:    ", "      Aim:       ", "      Balance:    "},
    {"Constitution: ", "      Health:    ", "      Fitness:    "},
    {"Intelligence: ", "      Reason:    ", "      Knowledge:  "},
    {"Wisdom:       ", "      Intuition: ", "      Willpower:  "},
    {"Charisma:     ", "      Leadership:", "      Appearance: "},
};

}  // namespace

std::string_view orderword(const Character& c) {
    // The robes come before the test for a renegade, so a Dragonlance wizard is one only while no
    // robe flag is set.
    if (c.whiterobe) return "White Robe ";
    if (c.redrobe) return "Red Robe ";
    if (c.blackrobe) return "Black Robe ";
    return c.milieu == milieucode::Dragonlance && c.iswizard ? "Renegade " : "";
}

std::string classtext(const Character& c) {
    if (!isdualclassed(c)) return concat(c.classname[c.charclass]);
    std::string text;
    for (const ClassPhase& phase : classphases(c))
        text += concat(text.empty() ? "" : "/", c.classname[phase.charclass]);
    return text;
}

void showheader(const Character& c, Writer& screen) {
    // Until an alignment is chosen there is no heading at all.
    if (c.alignment == aligncode::NoAlignment) return;
    if (!c.playername.empty()) screen.line("Representing ", c.playername);
    screen.write(alignmentnames[c.alignment], ' ', c.racename[c.racecopy], ' ');
    // For any other value of sex the line is left open and what follows goes on it.
    if (oneof(c.sex, {sexcode::Male, sexcode::Female})) screen.line(sexnames[c.sex], ' ');

    if (c.npcgrade != gradecode::NoGrade) writewrapping(screen, concat(gradenames[c.npcgrade], ' '));
    writewrapping(screen, orderword(c));
    writewrapping(screen, classtext(c));
    if (c.kit != kitnum::NoKit) writewrapping(screen, concat(" and ", kitnames[c.kit]));
    if (c.haswildtalent) writewrapping(screen, " /Wild Talent ");
    // An undead's level is read from fighterlevel, not looked up in levelclass.
    const std::string level = c.charclass == classcode::Undead ? concat(c.fighterlevel) : concat(c.levelclass[c.level]);
    writewrapping(screen, concat(" Level ", level));
    if (c.focus > focuscode::Generic) writewrapping(screen, concat(" Focus: ", focusnames[c.focus]));
    // A focusname of "@" stands for no sect.
    if (c.focusname != "@") writewrapping(screen, concat(" Sect: ", c.focusname));
    screen.line();

    if (c.ravenloftnatives) screen.line("Origin: ", c.domainname);
    if (c.milieu == milieucode::Planescape) screen.line("Faction: ", c.clueless ? "-" : c.factionname.view());
}

std::string percentiletext(int percentile) {
    // Three blanks take the width of "/57", so the columns after it stay aligned. 5 is written
    // "/05" and 100 is written "/00".
    if (percentile == 0) return "   ";
    if (percentile > 100) return "";
    return concat('/', percentile / 10 % 10, percentile % 10);
}

void showscores(const Character& c, Writer& out, const ScoreLabels& labels) {
    for (std::size_t row = 0; row < std::size(scorelines); ++row) {
        for (std::size_t k = 0; const ScoreColumn& column : scorelines[row]) {
            out.write(labels[row][k++], padded(c.*column.score));
            if (column.percentile) out.write(percentiletext(c.*column.percentile));
            // Without subabilities the row ends after its main score, whose percentile is already
            // written.
            if (!c.usesubabilities) break;
        }
        out.line();
    }
}

void showabilities(const Character& c, Writer& out) { showscores(c, out, screenlabels); }

void showthiefskill(Writer& out, std::string_view label, int percent) { out.line("  ", label, padded(percent), '%'); }

}  // namespace stargen
