// The non-weapon proficiencies, the twelve among them that are counted and named, and the high-level skills.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/state/character.h"

namespace stargen {

// Points raise a rating no further than this; the modifier comes on top.
inline constexpr int ratingcap = 16;

using GroupSet = CodeSet<levelgroup>;
using SubAbilitySet = CodeSet<subabilitycode>;

struct Proficiency {
    std::string_view name;
    int cost, rating;
    GroupSet groups;             // who pays the base cost; empty for everyone
    SubAbilitySet subabilities;  // their deficits raise the cost, and the best of their bonuses is the modifier
    SubAbilitySet costonly, modifieronly;
};

const Proficiency& profrow(profcode prof);
// A woman's Tailoring is called Seamstress.
std::string_view profname(const Character& c, profcode prof);
// The rating with its modifier.
inline int proftotal(const Character& c, profcode prof) { return c.profbase[prof] + c.profmod[prof]; }
// What stands before a rating: Blind-Fighting is never rolled for.
constexpr std::string_view ratingprefix(profcode prof) { return prof == profcode::BlindFighting ? "NA/" : ""; }

// How a list of skills words one specific. A text that ends in "[" goes on with the rating.
struct SpecificWording {
    std::string_view unnamed, aftername;
};

// A proficiency that is bought once for each language, instrument, mount and so on. These are its specifics.
struct Countable {
    profcode prof;
    ShortInt Character::*count;
    int rating;  // of a new specific
    struct {
        std::string_view stem, ending;
        std::string_view prefix;  // is stored in front of the answer
    } question;
    SpecificWording purchaselist, summary;
    struct {
        std::string_view wide, narrow;
    } raiselabel;
    std::string_view sheetlabel;
};

inline constexpr ProfSet languageprofs{profcode::AncientLanguage, profcode::ModernLanguage, profcode::FutureLanguage};

// As many specifics are handed off.
inline constexpr int maxspecifics = 60;

// In the order in which their specifics follow the native languages in `profspecific`.
std::span<const Countable> countables();
// Null for a proficiency that is simply held.
const Countable* countable(profcode prof);
// How many languages the character has bought as proficiencies.
inline int boughtlanguages(const Character& c) { return c.anclan + c.modlan + c.futlan; }
// The places of one kind's specifics in `profspecific` and `profrating`, once `langnum` counts the bought languages.
std::vector<int> specificsof(const Character& c, const Countable& kind);
// The rating of a specific with the modifier of its kind.
inline int specifictotal(const Character& c, const Countable& kind, int place) {
    return c.profrating[place] + c.profmod[kind.prof];
}

// The level from which each class group may learn a skill; 0 for never.
struct SkillLevels {
    int warrior, priest, wizard, rogue;
};

struct HighLevelSkill {
    std::string_view name;
    int cost;
    SkillLevels from;
    int rating;  // 0 for a skill that has none
    std::optional<subabilitycode> subability;
    std::optional<int> warriorrating;
};

const HighLevelSkill& hiprofrow(hiprofcode skill);
inline std::string_view hiprofname(hiprofcode skill) { return hiprofrow(skill).name; }
inline bool israted(hiprofcode skill) { return hiprofrow(skill).rating > 0; }
inline int hiproftotal(const Character& c, hiprofcode skill) { return c.hiprofrating[skill] + c.hiprofmod[skill]; }

}  // namespace stargen
