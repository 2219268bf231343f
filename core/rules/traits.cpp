/*
 * Names the personal traits and reads or sets a character's flag for each, through one selector
 * that knows the three places where those flags live.
 */
#include "core/rules/traits.h"

namespace stargen {
namespace {

constexpr ByTrait<std::string_view> traitnames{
    "Allure",
    "Alertness",
    "Ambidexterity",
    "Animal Empathy",
    "Artistic Ability",
    "Climate Sense",
    "Double-Jointed",
    "Empathy",
    "Fast Healer",
    "Glibness",
    "Impersonation",
    "Inherent Immunity to Poison",
    "Inherent Immunity to Disease",
    "Inherent Immunity to Cold",
    "Inherent Immunity to Heat",
    "Internal Compass",
    "Keen Eyesight",
    "Keen Hearing",
    "Keen Olfactory Sense",
    "Keen Taste Sense",
    "Keen Touch Sense",
    "Light Sleeper",
    "Lucky",
    "Music -- Singing",
    "Music Instrument",
    "Obscure Knowledge",
    "Precise Memory",
    "Wild Psionic Talent",
};

// The flag that says whether a character, const or not, has a trait.
auto& flagof(auto& c, traitcode trait) {
    // Two traits lie outside the traitflag array: the wild talent and Precise Memory have fields
    // of their own, so reach a trait's flag through here.
    if (trait == traitcode::WildPsionicTalent) return c.haswildtalent;
    return trait == traitcode::PreciseMemory ? c.lasttraitflag : c.traitflag[trait];
}

}  // namespace

std::string_view traitname(traitcode trait) { return traitnames[trait]; }

bool hastrait(const Character& c, traitcode trait) {
    return flagof(c, trait) && (trait != traitcode::WildPsionicTalent || c.wildtalenttrait);
}

// For the wild talent this sets haswildtalent alone; hastrait stays false until wildtalenttrait is
// set too.
void applytrait(Character& c, traitcode trait) { flagof(c, trait) = true; }

}  // namespace stargen
