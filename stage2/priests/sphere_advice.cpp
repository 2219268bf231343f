/*
 * Decides whether a sphere is worth recommending to a character and supplies the words for it. One
 * constant table pairs a sphere with its text and the concerns that call for it, and a second rule
 * admits a few spheres on other grounds. The lookup changes nothing on the character, so a menu
 * can repeat it at each redraw while the points fall.
 */
#include "stage2/priests/sphere_advice.h"

#include "core/rules/concerns.h"

namespace stargen::stage2 {
namespace {

using enum focuscode;

struct Advice {
    spherecode sphere;
    std::string_view text;
    FocusSet concerns;
};

// Concerns and spheres share names such as Earth and Healing. Only `focuscode` is opened above, so
// a bare name in a row is a concern and a sphere needs its prefix. Each text ends in "; " because
// the sphere menu joins the texts and cuts the list at that mark.
constexpr Advice advice[] = {
    {spherecode::All, "All; ", {}},
    {spherecode::Animal,
     "Animals; ",
     {Agriculture, Hunting, Nature, Animals, Fishing, Wilderness, Fertility, Strength}},
    {spherecode::Astral, "Astral; ", {Stars, Travel, Sky, Kindness, Death, Time}},
    {spherecode::Charm, "Charm; ", {Love,      Cruelty,  Lust,       Art,           MusicAndDance, BirthAndYouth,
                                    Fertility, Cities,   Commerce,   Communication, Hate,          Kindness,
                                    Peace,     Missions, Freedom,    Ignorance,     Marriage,      Philosophy,
                                    Theft,     Trickery, Repentance, Madness,       Vanity,        Wine}},
    {spherecode::Combat,
     "Combat; ",
     {War, Freedom, Athletics, Strength, Bigotry, Cruelty, Vengeance, Hunting, Greed, Guardianship, Hate, Justice,
      Tyranny}},
    {spherecode::Creation, "Creation; ", {Art, Crafts, BirthAndYouth, Fertility, Commerce, Wealth}},
    {spherecode::Divination,
     "Divination; ",
     {Luck, Oracles, Knowledge, Literature, Communication, Destiny, Misfortune, Ancestors, Ignorance, Philosophy}},
    {spherecode::Elemental, "Elemental; ", {Nature, Wilderness, Storms, Stars, Moon, Metalworking}},
    {spherecode::Air, "Elemental (Air) (20); ", {Wind, Sky, Cold}},
    {spherecode::Earth, "Elemental (Earth); ", {Earth, Cold}},
    {spherecode::Fire, "Elemental (Fire); ", {Fire}},
    {spherecode::Water, "Elemental (Water); ", {Fishing, Oceans, FreshWater, Cold}},
    {spherecode::Guardian, "Guardian; ", {Cities, War, Freedom, Guardianship}},
    {spherecode::Healing, "Healing; ", {Healing, Kindness, Athletics, Disease}},
    {spherecode::Necromantic, "Necromantic; ", {Healing, Kindness, Death, Apathy, Disease}},
    {spherecode::Plant, "Plants; ", {Agriculture, Nature, Wilderness, Wine, Fertility}},
    {spherecode::Protection, "Protection; ", {Cities, War}},
    {spherecode::Summoning, "Summoning; ", {Magic}},
    {spherecode::Sun, "Sun; ", {Light, Sun, Stars, Nature, Moon, Darkness, Dawn, Fire}},
    {spherecode::Weather,
     "Weather; ",
     {Nature, Hunting, Fishing, Wind, Wilderness, Sun, Moon, Dawn, Travel, Storms, Cold}},
};

// Grounds beyond the listed concerns. All suits everybody, which is why its row can do with an
// empty set.
bool suitsanyway(const Character& c, spherecode sphere, int points) {
    switch (sphere) {
        case spherecode::All: return true;
        case spherecode::Charm: return c.concernsanity;
        // `points` is what is left to spend, so this advice can lapse during a visit: 30 points
        // qualify, but the 20 left after a purchase for 10 do not.
        case spherecode::Divination: return points >= 25 && !c.namedsects;
        case spherecode::Healing:
        case spherecode::Necromantic: return goodalignments.has(c.alignment);
        default: return false;
    }
}

}  // namespace

std::optional<std::string_view> sphereadvice(const Character& c, spherecode sphere, int points) {
    for (const Advice& row : advice) {
        if (row.sphere == sphere && (hasconcern(c, row.concerns) || suitsanyway(c, sphere, points))) return row.text;
    }
    // Reached by a sphere whose grounds all fail, and also by one without a row, such as Chaos.
    return std::nullopt;
}

}  // namespace stargen::stage2
