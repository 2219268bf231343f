/*
 * Turns a character's `coloring` into words for hair, eyes and skin, and keeps that number within
 * what a domain allows. The number selects a row in one of three tables, and `wordfor` then
 * selects the column by race and descent, with the human word as the last resort. Drawing a
 * colouring and checking a chosen one both rely on `nativesof`, so a change to a domain's range
 * affects both. The words are not stored: they follow from the character's fields at each call.
 */
#include "core/appearance/coloring.h"

#include "core/base/bands.h"

namespace stargen {
namespace {

// The word of a colouring, and what replaces it for certain kinds; the later kind holds.
struct Tone {
    // Columns left out of a row are empty, which `wordfor` takes to mean that the kind has no word
    // of its own there.
    std::string_view human, vistani, elf, gnome, githzerai;
};

// `humanhaircolor` recognises this word by its text in order to adapt it to the sex, so table
// entries for fair hair should keep using the constant.
constexpr std::string_view blond = "blond";

// clang-format off
constexpr Band<Tone> hairtones[] = {
    //    human          half-Vistani     elf            gnome
    { 0, {"near-white"}},
    { 1, {blond,         "light brown",   "",            "white"}},
    { 3, {blond,         "light brown",   "light-brown", "near-white"}},
    { 4, {"red",         "reddish-brown", "red-brown"}},
    { 5, {blond,         "light brown",   "light-brown", "near-white"}},
    { 6, {"light-brown", "medium-brown",  "dark brown",  blond}},
    { 7, {"light-brown", "medium-brown",  "light-brown", blond}},
    { 8, {"black",       "",              "",            "pale"}},
    { 9, {"sandy",       "brown",         "dark brown",  blond}},
    {10, {"brown",       "dark brown",    "",            "pale"}},
    {11, {"dark-brown",  "brown-black",   "",            blond}},
    {12, {"black",       "",              "",            "pale"}},
    {13, {"dark-brown",  "brown-black",   "",            "pale"}},
    {20, {"black",       "",              "",            "pale"}},
};

constexpr Band<Tone> eyetones[] = {
    //    human    half-Vistani   elf               gnome            Githzerai
    { 0, {"reddish"}},
    { 1, {"blue",  "light brown", "pale green",     "",              "lemon"}},
    { 2, {"green", "hazel",       "",               "greenish-blue", "light gray"}},
    { 3, {"brown", "",            "greenish-brown", "hazel",         "saffron"}},
    { 4, {"green", "hazel",       "",               "greenish-blue", "greenish-gray"}},
    { 5, {"blue",  "light brown", "pale green",     "",              "golden"}},
    { 6, {"blue",  "light brown", "pale green",     "",              "dusty-gray"}},
    { 7, {"brown", "",            "deep green",     "greenish-blue", "topaz"}},
    { 8, {"brown", "",            "deep green",     "deep blue",     "ashen-gray"}},
    { 9, {"brown", "",            "deep green",     "deep blue",     "brownish-yellow"}},
    {10, {"brown", "",            "deep green",     "deep blue",     "medium gray"}},
    {11, {"brown", "",            "greenish-brown", "hazel",         "orange-yellow"}},
    {12, {"brown", "",            "greenish-brown", "hazel",         "stony gray"}},
    {13, {"brown", "",            "greenish-brown", "hazel",         "yellowish-brown"}},
    {14, {"brown", "",            "greenish-brown", "brown",         "dark gray"}},
    {20, {"brown", "",            "greenish-brown", "hazel"}},
};

// The number that opens a row is the highest colouring it covers: 1 to 4 are "very-light", 5 and 6
// "light", and 0 stays with the albino alone. The rows must therefore ascend, and the last has to
// reach 20.
constexpr Band<Tone> skintones[] = {
    //    human         half-Vistani   elf            gnome
    { 0, {"pinkish-white (albino)"}},
    { 4, {"very-light", "light-brown", "",            "tan"}},
    { 6, {"light",      "olive",       "",            "tan"}},
    { 8, {"sandy",      "sandy-brown", "light",       "tan"}},
    {10, {"tan",        "",            "light"}},
    {12, {"brown",      "",            "light brown"}},
    {13, {"dark",       "",            "light brown"}},
    {14, {"dark",       "",            "brown"}},
    {15, {"yellow"}},
    {19, {"tan"}},
    {20, {"very-dark"}},
};
// clang-format on

std::string_view wordfor(const Character& c, const Tone& tone) {
    // The order settles mixed descent: an elfkin half-Vistani gets the elf word if there is one,
    // then the Vistani word, then the human one. Hair colouring 1 has no elf word, so such a
    // character has "light brown" hair.
    if (c.race == racecode::Githzerai && !tone.githzerai.empty()) return tone.githzerai;
    if (c.race == racecode::Gnome && !tone.gnome.empty()) return tone.gnome;
    if (c.elfkin && !tone.elf.empty()) return tone.elf;
    return c.ishalfvistani && !tone.vistani.empty() ? tone.vistani : tone.human;
}

// The colourings of a domain's people, and an ethnic type that may be chosen there as well.
struct Natives {
    // The defaults leave out the albino, so a domain without a case of its own draws from 1 to 14.
    int fairest = 1, darkest = darkestcoloring;
    // 0 stands for no ethnic type. It is also the albino's number, but `coloringoffered` compares
    // this field only with colourings from 15 to 20.
    int ethnictype = 0;
};

Natives nativesof(domaincode domain) {
    switch (domain) {
        case domaincode::HarAkir:
        case domaincode::Sebuan: return {10, 12};
        case domaincode::Kartakan: return {1, 3};
        case domaincode::Lamordia: return {1, 6};
        case domaincode::Mulan: return {1, 5};
        case domaincode::Odiare: return {7, 12, mediterranean};
        case domaincode::Rashimi: return {9, 13};
        case domaincode::Souragne: return {1, 6, african};
        case domaincode::Tepestani: return {4, 4};
        case domaincode::Valachan: return {14, 14, african};
        default: return {};
    }
}

}  // namespace

std::string humanhaircolor(const Palette& palette) {
    const std::string_view word = wordfor(palette.c, bandfor(hairtones, palette.c.coloring));
    return word == blond ? blondword(palette) : std::string(word);
}

std::string_view humaneyecolor(const Character& c) {
    Tone tone = bandfor(eyetones, c.coloring);
    // Only the human word is replaced, in a copy of the row, so an elf or gnome of Vechor with a
    // word of its own keeps it. Among the brown colourings 9 becomes "golden", while 10 and 3
    // become "silver".
    if (c.domain == domaincode::Vechor && tone.human == "brown") {
        tone.human = between(c.coloring, 7, 19) && c.coloring % 2 == 1 ? "golden" : "silver";
    }
    return wordfor(c, tone);
}

std::string_view humanskincolor(const Character& c) {
    // Vechor overrides every race and colouring here, the albino included.
    return c.domain == domaincode::Vechor ? "olive" : wordfor(c, bandfor(skintones, c.coloring));
}

void originlooks(Character& c, Dice& dice) {
    if (c.domain == domaincode::NoDomain) return;
    const Natives natives = nativesof(c.domain);
    // Souragne alone tosses for the ethnic type, and other domains use up no such draw. The ethnic
    // types of Odiare and Valachan are not drawn here; they can only be chosen.
    const bool ethnic = c.domain == domaincode::Souragne && !dice.onein(2);
    c.coloring = ethnic ? natives.ethnictype : dice.between(natives.fairest, natives.darkest);
}

bool coloringoffered(const Character& c, int coloring) {
    const Natives natives = nativesof(c.domain);
    // An ordinary colouring must lie in the domain's range, but the albino is accepted everywhere.
    // In Odiare 0 and 7 pass and 5 does not; a number below 0 or above 20 fails both tests.
    if (!between(coloring, asiatic, african)) {
        return coloring == albino || between(coloring, natives.fairest, natives.darkest);
    }
    // Ethnic types are for humans and half-elves: any of them without a domain, otherwise just the
    // domain's own. Odiare thus takes 16 and refuses 20.
    return oneof(c.race, {racecode::Human, racecode::HalfElf}) &&
           (c.domain == domaincode::NoDomain || coloring == natives.ethnictype);
}

}  // namespace stargen
