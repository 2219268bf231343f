#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/rules/experience.h"
#include "core/rules/levels.h"
#include "platform/code_page.h"
#include "stage5/sections.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {

using Lines = std::vector<std::string>;

// What a case changes in the character that its test starts from.
using Change = void (*)(Character&);
#define WITH(...) []([[maybe_unused]] Character& c) { __VA_ARGS__; }

inline std::string sectiontext(markercode marker, const Character& c) {
    TextWriter sheet;
    stage5::writesection(marker, c, sheet);
    return sheet.text();
}

// The lines of a section, in UTF-8.
inline Lines section(markercode marker, const Character& c) {
    Lines lines = linesof(sectiontext(marker, c));
    for (std::string& line : lines) line = toutf8(line);
    return lines;
}

inline Lines holding(Lines lines, std::string_view part) {
    std::erase_if(lines, [&](const std::string& line) { return !contains(line, part); });
    return lines;
}

inline Lines spelllines(const Character& c, std::string_view part) {
    return holding(section(markercode::Spells, c), part);
}

// Gives the character a level table of one row for each level, and the level.
inline Character atlevel(Character c, int level, const ExperienceTable& experience) {
    for (int row = 1; row <= maxlevel; ++row) {
        c.levelxp[row] = experience[row];
        c.levelclass[row] = concat(row);
    }
    c.toplevel = maxlevel;
    c.level = level;
    return c;
}

// A human of one class at a level.
inline Character human(classcode charclass, int level = 1) {
    const Character c = makecharacter(racecode::Human, charclass);
    if (c.ispaladin || c.isranger) return atlevel(c, level, paladinxp);
    if (c.ispriest) return atlevel(c, level, clericxp);
    if (c.isrogue) return atlevel(c, level, roguexp);
    return atlevel(c, level, c.iswizard ? wizardxp : fighterxp);
}

inline void openclassicalschools(Character& c) {
    c.abjurationschool = c.alterationschool = c.conjurationschool = c.divinationschool = true;
    c.enchantmentschool = c.illusionschool = c.invocationschool = c.necromancyschool = true;
}

}  // namespace stargen::test
