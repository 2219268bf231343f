/*
 * Rolls a height in inches around a base for the character's race and sex. racestature finds the
 * base and spread, in customracestats for a campaign race and in the table for the others, and
 * statureof shifts them for some domains. rollheight stores them with their bounds and then rolls
 * until rolledagain has no objection.
 */
#include "stage2/body/height.h"

namespace stargen::stage2 {
namespace {

using enum racecode;

struct Stature {
    int base;    // inches
    int spread;  // hundredths of an inch for each step of the roll

    // The sum is in hundredths and the division drops the fraction: 42 with a spread of 33 gives
    // 45 at ten steps and 38 at minus ten.
    int at(int steps) const { return (100 * base + steps * spread) / 100; }
};

struct RaceStature {
    Stature male, female;
    RaceSet races;
};

constexpr RaceStature statures[] = {
    {.male = {72, 100},
     .female = {66, 90},
     .races = {Human, HalfOrc, Aarakocra, Bullywug, Orc, Swanmay, Bariaur, Tiefling, Aasimar, Shedu, Lammasu, Genasi,
               Githyanki, AnimalFolk}},
    {.male = {66, 75}, .female = {62, 75}, .races = {HalfElf}},
    {.male = {60, 75},
     .female = {56, 75},
     .races = {Elf, Satyr, SilvanestiElf, QualinestiElf, KagonestiElf, DargonestiElf, DimernestiElf, ChaasiElf}},
    {.male = {48, 50},
     .female = {46, 50},
     .races = {Dwarf, Gnome, AgharDwarf, HylarDwarf, ThiewarDwarf, DaergarDwarf, NeidarDwarf, NyglaiDwarf,
               FienawarDwarf, ZakharDwarf, KrynnGnomoi, TinkerGnome}},
    {.male = {42, 33}, .female = {36, 33}, .races = {Halfling, Kender}},
    {.male = {90, 120}, .female = {84, 120}, .races = {HalfOgre, Flind, Gnoll, Minotaur}},
    {.male = {84, 120}, .female = {72, 120}, .races = {Alaghi, LizardFolk, JarakSinn, Bakali}},
    {.male = {84, 150}, .female = {78, 120}, .races = {Bugbear}},
    {.male = {76, 60}, .female = {72, 60}, .races = {Centaur, Githzerai, Wemic}},
    {.male = {108, 200}, .female = {100, 200}, .races = {Giff, Ogre, IrdaOgre}},
    {.male = {48, 40}, .female = {44, 40}, .races = {Goblin}},
    {.male = {78, 120}, .female = {72, 120}, .races = {Hobgoblin, ThriKreen}},
    {.male = {38, 40}, .female = {38, 40}, .races = {Kobold}},
    {.male = {72, 200}, .female = {66, 200}, .races = {MongrelFolk}},
    {.male = {126, 200}, .female = {126, 200}, .races = {Firbolg}},
    {.male = {112, 200}, .female = {106, 200}, .races = {Verbeeg}},
    {.male = {112, 200}, .female = {112, 200}, .races = {Voadkyn}},
};

constexpr int modronheight = 72;
constexpr int rollsteps = 10;

Stature campaignstature(int shortest, int tallest) {
    const int base = (shortest + tallest) / 2;
    // The spread is rounded to whole inches a step: 60 and 84 give a base of 72, and 12 / 10 is
    // rounded to 1, so ten steps reach 82.
    return {base, 100 * dividerounding(tallest - base, rollsteps)};
}

Stature racestature(const Character& c) {
    const bool female = c.sex == sexcode::Female;
    if (iscampaignrace(c.race)) {
        const auto& stats = c.customracestats[c.race];
        using enum racestat;
        return female ? campaignstature(stats[ShortestFemale], stats[TallestFemale])
                      : campaignstature(stats[ShortestMale], stats[TallestMale]);
    }
    for (const RaceStature& row : statures) {
        if (row.races.has(c.race)) return female ? row.female : row.male;
    }
    // A race in no row gets a base and spread of 0, and so a height of 0.
    return {};
}

// Some domains of Ravenloft breed a tall people and some a short one.
Stature statureof(const Character& c) {
    using enum domaincode;
    const Stature stature = racestature(c);
    // Only humans and half-elves are changed by the domain. A human man of Lamordia goes from a
    // base of 72 to 76, with half an inch a step instead of one.
    if (!oneof(c.race, {Human, HalfElf})) return stature;
    if (oneof(c.domain, {Lamordia, Mulan})) return {stature.base + 4, 50};
    if (oneof(c.domain, {HarAkir, Rashimi, Sebuan})) return {stature.base - 4, 50};
    return stature;
}

// Some height within reach has to pass these tests, or rollheight would loop without end. A human
// man of HarAkir can reach 73, so 70 to 73 remain for him.
bool rolledagain(const Character& c) {
    if (c.sex == sexcode::Female) return oneof(c.race, {Human, Bugbear}) && c.height > 76;
    return c.race == Human && c.height < 70;
}

}  // namespace

void rollheight(Character& c, Dice& dice) {
    if (c.race == RogueModron) {
        // This race leaves before the base, spread and bounds are set, so those fields keep what
        // they held.
        c.height = modronheight;
        return;
    }
    const Stature stature = statureof(c);
    const int extra = c.tallfellowhalfling ? 6 : 0;
    c.heightbase = stature.base;
    c.heightspread = stature.spread / 100.0;
    // The bounds include the extra inches, while heightbase does not. They are the limits of the
    // roll before rolledagain turns any result down.
    c.heightlower = stature.at(-rollsteps) + extra;
    c.heightupper = stature.at(rollsteps) + extra;
    do {
        // This draw has a statement of its own because C++ does not fix which side of a minus is
        // evaluated first. The difference of the two draws centres on 0, so heights near the base
        // are the commonest.
        const int down = dice.random(rollsteps);
        c.height = stature.at(dice.random(rollsteps) - down) + extra;
    } while (rolledagain(c));
}

}  // namespace stargen::stage2
