// The catalogue of sciences and devotions. A character holds a power by its position in its discipline's list.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/state/character.h"

namespace stargen {

enum class PowerKind { Science, Devotion };

struct PowerEntry {
    std::string_view text;  // the name, the source if it is optional, and "(score;initial cost/maintenance)"

    // What it takes to learn it.
    std::array<std::string_view, 3> needs{};  // other powers, by name
    int level = 1;
    bool primaryonly = false;
    disciplinecode alsoopen{};
    attackmodecode attackmode{};
    AlignmentSet alignments = AlignmentSet::range(aligncode::NoAlignment, aligncode::ChaoticEvil);
    bool withdrawn = false;  // it only keeps its position

    constexpr std::string_view name() const { return text.substr(0, std::min(text.find(" ["), text.find(" ("))); }
    // The last entry of each list stands for a power of the character's own devising, and may be taken again.
    constexpr bool isresearch() const { return text.starts_with("[Research"); }
};

struct Power {
    PowerKind kind;
    disciplinecode discipline;
    int position;
    const PowerEntry* entry;
};

// All sciences or all devotions, discipline by discipline.
std::vector<Power> powersof(PowerKind kind);
Power researchpower(PowerKind kind, disciplinecode discipline);

// The level at which the character gained a power, the latest one for research; 0 for one not held.
int gainedat(const Character& c, const Power& power);
// The discipline in which a science or a devotion was left to research at a level, if any.
disciplinecode researchedat(const Character& c, PowerKind kind, int level);
void gainpower(Character& c, const Power& power, int level);

}  // namespace stargen
