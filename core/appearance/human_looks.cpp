/*
 * Describes human-like characters in one sentence: distinctive features, skin, eyes, beard and
 * hair, in that order. `typicallooks` words the codes that the character already has, while
 * `bizarrelooks` first draws new ones into the character together with an `Oddity`. Both end in
 * `describe`, where an absent oddity turns into one with empty texts, so the same phrases serve
 * both. The text goes through `Description::add`, so whatever comes last is the first to be lost
 * when space runs out.
 */
#include "core/appearance/human_looks.h"

#include <optional>

#include "core/appearance/coloring.h"

namespace stargen {
namespace {

using enum racecode;

enum class Part { None, Eyes, Skin, Hair };

// What sets a bizarre character apart. An Aasimar has the shimmer in place of the feature and the texture.
struct Oddity {
    std::string_view feature, skintexture;
    // `None` matches no part that `describe` asks about, so by itself it makes nothing exotic.
    Part exotic = Part::None;
    struct {
        std::string_view skin, skintexture, eyes, hair;
    } shimmer;
};

constexpr std::string_view gold = "gold-flecked ", silver = "silver-flecked ";
constexpr std::string_view iridescent = "faintly-iridescent ", rainbow = "rainbow-flecked ";
constexpr std::string_view pointedears = "pointed ears, ";

// Indexed by a roll of 1 to 12, so the array must keep twelve rows. A row without a shimmer, such
// as "cat's pupils, ", gives an Aasimar nothing extra.
constexpr Oddity oddfeatures[] = {
    {.feature = "claws, ", .shimmer = {.skin = gold}},
    {.feature = "cat's pupils, "},
    {.feature = "a forked tongue, ", .shimmer = {.skin = silver}},
    {.feature = "hooves, ", .shimmer = {.skin = iridescent}},
    {.skintexture = ", leathery", .shimmer = {.skintexture = ", gold-flecked"}},
    {.feature = pointedears},
    {.feature = "pointed teeth, ", .shimmer = {.eyes = silver}},
    {.feature = "prehensile toes, ", .shimmer = {.eyes = iridescent, .hair = gold}},
    {.skintexture = ", scaly", .shimmer = {.skintexture = ", silver-flecked", .hair = silver}},
    {.feature = "small fangs, ", .shimmer = {.hair = iridescent}},
    {.feature = "small horns, ", .shimmer = {.eyes = gold, .hair = rainbow}},
    {.feature = "webbed digits, ", .shimmer = {.eyes = rainbow}},
};

// Half of all oddities are features, and the rest exotic colours.
Oddity drawoddity(const Character& c, Dice& dice) {
    for (;;) {
        const int lookstype = dice.roll(24);
        // 13 to 16 give the eyes, 17 to 20 the skin and 21 to 24 the hair, four rolls each.
        if (lookstype > 12) return {.exotic = lookstype <= 16 ? Part::Eyes : lookstype <= 20 ? Part::Skin : Part::Hair};
        Oddity oddity = oddfeatures[lookstype - 1];
        // `racialfeatures` already gives an elf pointed ears, so the whole draw is repeated and
        // the phrase does not appear twice.
        if (c.race == Elf && oddity.feature == pointedears) continue;
        // The feature is dropped and the texture comes from the shimmer: the leathery row gives an
        // Aasimar ", gold-flecked" skin instead.
        if (c.race == Aasimar) return {.skintexture = oddity.shimmer.skintexture, .shimmer = oddity.shimmer};
        // Other races keep the feature or texture, so the shimmer has to be cleared or `describe`
        // would print it too.
        oddity.shimmer = {};
        return oddity;
    }
}

int drawhairgrowth(const Character& c, Dice& dice) {
    // 0 selects the beard text that is just "and ", so nothing is said of a beard.
    if (c.sex != sexcode::Male) return 0;
    switch (c.race) {
        case HalfElf: return dice.roll(4);
        case Elf: return dice.roll(3);
        case Dwarf: return dice.between(3, hirsute);
        case Firbolg: return hirsute;
        default: return dice.roll(hirsute);
    }
}

struct Feature {
    RaceSet races;
    std::string_view text;
    Condition when = WHEN(true);
};

constexpr Condition male = WHEN(c.sex == sexcode::Male);
constexpr Condition female = WHEN(c.sex == sexcode::Female);

// Every row that fits is added, in this order. The Bariaur rows depend on it: "four legs of a "
// has to be followed by "female sheep, " or "ram, ".
constexpr Feature racialfeatures[] = {
    {{Human, HalfElf}, "freckles, ", WHEN(c.domain == domaincode::Tepestani)},
    {{Human, HalfElf}, "tattoos, ", WHEN(c.domain == domaincode::Mulan)},
    {{Gnome, KrynnGnomoi, TinkerGnome}, "a big nose, "},
    {RaceSet{Elf} | RaceSet::range(SilvanestiElf, ChaasiElf), pointedears},
    {{Halfling}, "hairy feet, "},
    {{Aarakocra}, "sharp features, a long face, "},
    {{Shedu}, "the body of a pegasus with a human-like face, "},
    {{Lammasu}, "the body of a lion with a human-like face, "},
    {{Satyr}, "a humanoid body with the horns, legs, and tail of a billy-goat, ", male},
    {{Bariaur}, "curled horns, ", male},
    {{Bariaur}, "a human head, arms, and torso on the body and four legs of a "},
    {{Bariaur}, "female sheep, ", female},
    {{Bariaur}, "ram, ", WHEN(c.sex != sexcode::Female)},
    {{Minotaur}, "a bull's head, ", male},
    {{Minotaur}, "a cow's head, ", female},
    {{Centaur}, "a human head, arms, and torso, a horse's body and four legs, "},
};

void distinctivefeatures(Description& d) {
    if (between(d.c.coloring, asiatic, african)) d.add(concat("typical ", ethnictypes[d.c.coloring]), " features, ");
    for (const Feature& feature : racialfeatures) {
        if (feature.races.has(d.c.race) && feature.when(d.c)) d.add(feature.text);
    }
}

// A Shedu has no body hair to speak of.
std::string_view beard(const Character& c) {
    if (c.race == Shedu && c.hairgrowth == 1) return "a smooth face, and ";
    if (c.race == Shedu && c.hairgrowth == hirsute) return "a very heavy beard, and ";
    return beardwords(c.hairgrowth);
}

void describe(Description& d, const std::optional<Oddity>& bizarre) {
    const Character& c = d.c;
    const Oddity odd = bizarre.value_or(Oddity{});
    // Any colour of a bizarre character may be exotic as well, unless it is an Aasimar.
    const auto color = [&](Part part, std::string_view ordinary) {
        // The die is thrown only for a bizarre character whose oddity is not this very part. For
        // an Aasimar it is thrown as well but has no effect, so moving the race test forward would
        // shift later draws.
        const bool exotic = odd.exotic == part || (bizarre && d.dice.onein(5) && c.race != Aasimar);
        return exotic ? exoticcolor(d.palette) : std::string(ordinary);
    };

    distinctivefeatures(d);
    d.add(odd.feature);
    // The wings and the hair each call `color`, so a bizarre Shedu may have them in different
    // colours.
    if (c.race == Shedu) d.add(color(Part::Hair, humanhaircolor(d.palette)), " wing feathers, ");
    // Skin reads "tan, leathery skin, " with a texture and "gold-flecked tan skin, " with a
    // shimmer.
    d.add(concat(odd.shimmer.skin, color(Part::Skin, humanskincolor(c)), odd.skintexture), " skin, ");
    d.add(concat(odd.shimmer.eyes, color(Part::Eyes, humaneyecolor(c))), " eyes, ");
    d.add(beard(c));
    // The African type overrides `hairtype`. Any code other than `curlyhair` reads as straight, so
    // 2 to 4 are valid here too.
    d.add(c.coloring == african ? "tight, " : c.hairtype == curlyhair ? "curly, " : "straight, ");
    // At full growth the beard text is "and abundant, ", which needs this addition to make sense:
    // "and abundant, curly, sandy facial and body hair." A Shedu has a beard text of its own and
    // goes without it.
    d.add(concat(odd.shimmer.hair, color(Part::Hair, humanhaircolor(d.palette)),
                 c.hairgrowth == hirsute && c.race != Shedu ? " facial and body" : "", ' ', bodyhairword(c), '.'));
}

}  // namespace

void typicallooks(Description& d) { describe(d, std::nullopt); }

void bizarrelooks(Description& d) {
    const Oddity oddity = drawoddity(d.c, d.dice);
    d.c.coloring = d.dice.between(albino, darkestcoloring);
    // Has to follow the general draw, because `originlooks` replaces the colouring only for a
    // character with a domain and otherwise leaves the one just drawn.
    if (d.c.ravenloftnatives) originlooks(d.c, d.dice);
    d.c.hairgrowth = drawhairgrowth(d.c, d.dice);
    // Gives 0 to 4, of which only 1 is curly, so one character in five has curly hair.
    d.c.hairtype = d.dice.random(5);
    describe(d, oddity);
}

}  // namespace stargen
