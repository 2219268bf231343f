/*
 * Ties each focus code to one flag of Character and one label through a single table, so that
 * testing, granting and listing concerns share the same rows. grantconcern sets the flags that
 * hasconcern reads, and concernlabels walks the codes and collects the labels of those held.
 * Sanity has no row: its flag is set beside Madness and read separately when the labels are
 * listed.
 */
#include "core/rules/concerns.h"

namespace stargen {
namespace {

struct Concern {
    // Points to a member of Character, so the table says which flag to use while the value itself
    // lives in each character.
    Flag held;
    std::string_view label;
};

// The rows carry no code of their own. A row belongs to a focus by its position alone, so a new
// focuscode needs its row at the same place, or the later flags and labels shift to the wrong
// focus.
constexpr ByCode<focuscode, Concern> concerns{
    {&Character::concerngeneric, "Generic"},
    {&Character::concernagriculture, "Agriculture"},
    {&Character::concernancestors, "Ancestors"},
    {&Character::concernanimals, "Animals"},
    {&Character::concernapathy, "Apathy"},
    {&Character::concernartsy, "Artsy"},
    {&Character::concernathletics, "Athletics"},
    {&Character::concernbeauty, "Beauty"},
    {&Character::concernbigotry, "Bigotry"},
    {&Character::concernbirth, "Birth"},
    {&Character::concerncities, "Cities"},
    {&Character::concerncold, "Cold"},
    {&Character::concerncommerce, "Commerce"},
    {&Character::concerncommunications, "Communications"},
    {&Character::concerncrafts, "Crafts"},
    {&Character::concerncruelty, "Cruelty"},
    {&Character::concerndarkness, "Darkness"},
    {&Character::concerndawn, "Dawn"},
    {&Character::concerndeath, "Death"},
    {&Character::concerndestiny, "Destiny"},
    {&Character::concerndisease, "Disease"},
    {&Character::concernearth, "Earth"},
    {&Character::concernfertility, "Fertility"},
    {&Character::concernfire, "Fire"},
    {&Character::concernfishing, "Fishing"},
    {&Character::concernfreedom, "Freedom"},
    {&Character::concernfreshwater, "Freshwater"},
    {&Character::concerngreed, "Greed"},
    {&Character::concernguardianship, "Guardianship"},
    {&Character::concernhate, "Hate"},
    {&Character::concernhealing, "Healing"},
    {&Character::concernhunting, "Hunting"},
    {&Character::concernignorance, "Hgnorance"},
    {&Character::concernjustice, "Hustice"},
    {&Character::concernkindness, "Kindness"},
    {&Character::concernknowing, "Knowing"},
    {&Character::concernlight, "Light"},
    {&Character::concernliterature, "Literature"},
    {&Character::concernlove, "Love"},
    {&Character::concernluck, "Luck"},
    {&Character::concernlust, "Lust"},
    {&Character::concernmadness, "Madness"},
    {&Character::concernmagic, "Magic"},
    {&Character::concernmarriage, "Marriage"},
    {&Character::concernmetalworking, "Metalworking"},
    {&Character::concernmisfortune, "Misfortune"},
    {&Character::concernmissions, "Missions"},
    {&Character::concernmoon, "Moon"},
    {&Character::concernmusic, "Music"},
    {&Character::concernnature, "Nature"},
    {&Character::concernoceans, "Oceans"},
    {&Character::concernoracles, "Oracles"},
    {&Character::concernpeace, "Peace"},
    {&Character::concernphilosophy, "Philosophy"},
    {&Character::concernrepentance, "Repentance"},
    {&Character::concernsky, "Sky"},
    {&Character::concernstars, "Stars"},
    {&Character::concernstorms, "Storms"},
    {&Character::concernstrength, "Strength"},
    {&Character::concernsun, "Sun"},
    {&Character::concerntheft, "Theft"},
    {&Character::concerntime, "Time"},
    {&Character::concerntravel, "Travel"},
    {&Character::concerntrickery, "Trickery"},
    {&Character::concerntyranny, "Tyranny"},
    {&Character::concernvanity, "Vanity"},
    {&Character::concernvengeance, "Vengeance"},
    {&Character::concernwar, "War"},
    {&Character::concernwealth, "Wealth"},
    {&Character::concernwilderness, "Wilderness"},
    {&Character::concernwind, "Wind"},
    {&Character::concernwine, "Wine"},
};

}  // namespace

// Looks up the row by code and reads the flag that it points to in this character.
bool hasconcern(const Character& c, focuscode area) { return c.*concerns[area].held; }

// Tries the codes one after another and stops at the first that is both in the set and held. An
// empty set gives false.
bool hasconcern(const Character& c, const FocusSet& areas) {
    return std::ranges::any_of(every<focuscode>,
                               [&](focuscode area) { return areas.has(area) && hasconcern(c, area); });
}

void grantconcern(Character& c, focuscode area) {
    c.*concerns[area].held = true;
    // The flag for Sanity is out of reach through the table, so it has to be set here. Granting a
    // concern twice changes nothing further.
    if (area == focuscode::Madness) c.concernsanity = true;
}

// The views refer to string literals, so they stay valid after the character is gone.
std::vector<std::string_view> concernlabels(const Character& c) {
    std::vector<std::string_view> labels;
    for (const focuscode area : every<focuscode>) {
        // Tested before the Madness row, so Sanity stands directly ahead of it: a character
        // granted only Madness lists Sanity, Madness. The test reads Sanity's own flag and does
        // not depend on the Madness flag.
        if (area == focuscode::Madness && c.concernsanity) labels.emplace_back("Sanity");
        if (hasconcern(c, area)) labels.push_back(concerns[area].label);
    }
    return labels;
}

}  // namespace stargen
