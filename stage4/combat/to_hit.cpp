/*
 * Prints the rolls needed to hit fifteen armour classes, one row for each way of attacking. The
 * attacker's base number selects the armour classes shown, and muscle or aim gives the bonus that
 * each row subtracts. Natural attacks come first, then ordinary weapons, attacks from behind and
 * the strength spell.
 */
#include "stage4/combat/to_hit.h"

#include "core/base/bands.h"

namespace stargen::stage4 {
namespace {

using enum racecode;

// The first number is the highest score in the band: muscle 17 and 18 both give 1.
constexpr Band<int> meleebymuscle[] = {{2, 0},  {3, -3}, {5, -2}, {7, -1}, {16, 0}, {18, 1},
                                       {20, 3}, {22, 4}, {23, 5}, {24, 6}, {25, 7}};
constexpr Band<int> meleebypercentile[] = {{50, 1}, {99, 2}, {100, 3}};
constexpr Band<int> missilebyaim[] = {{2, 0},  {3, -3}, {4, -2}, {5, -1}, {15, 0},
                                      {16, 1}, {18, 2}, {20, 3}, {23, 4}, {25, 6}};
constexpr Band<int> backstabmultiplier[] = {{4, 2}, {8, 3}, {12, 4}, {maxlevel, 5}};

// The better the attacker, the better the armour with which the table begins.
struct ArmorColumns {
    // The first armour class of the heading, from which the columns count down. It must agree with
    // the text beside it, because the rolls are computed from this number and not from the
    // heading.
    int worst;
    std::string_view heading;
};

constexpr Band<ArmorColumns> columnsbythac0[] = {
    {-1, {-6, "-6 -7 -8 -9-10-11-12-13-14-15-16-17-18-19-20"}},
    {9, {4, " 4  3  2  1  0 -1 -2 -3 -4 -5 -6 -7 -8 -9 -10"}},
    {20, {10, "10  9  8  7  6  5  4  3  2  1  0 -1 -2 -3 -4"}},
};
// Every heading must list exactly this many armour classes.
constexpr int columncount = 15;

struct NaturalAttack {
    Condition when;
    std::string_view label;
};

// All entries that hold are printed, so one character can have several rows.
constexpr NaturalAttack naturalattacks[] = {
    {WHEN(c.race == Aarakocra), "1d3/1d3/1d3 talons,beak"},
    {WHEN(c.race == Alaghi), "2d6 fists"},
    {WHEN(c.race == Centaur), "1d6/1d6 hooves"},
    {WHEN(c.race == Giff || c.race == Minotaur), "2d6 head butt"},
    {WHEN(c.race == LizardFolk), "1d3/1d3/1d6 claws,tail"},
    {WHEN(c.race == Satyr), "2d4 head butt"},
    {WHEN(c.race == ThriKreen), "1d4 x4, 2d5 claws, bite"},
    {WHEN(c.race == Wemic), "1d4/1d4 claws"},
    {WHEN(c.race == Bariaur && c.sex == sexcode::Male), "butt (1d8, 3d8 if charging)"},
    {WHEN(RaceSet::range(Genasi, QualinestiElf).has(c.race)), "Natural / Non-weapon"},
    {WHEN(c.udclaws), "Claws (1d6/1d6)"},
    {WHEN(c.udtalons), "Talons (1d8/1d8)"},
    {WHEN(c.udfangs), "Fangs (1d4)"},
};

}  // namespace

void tohittable(const Character& c, Writer& sheet) {
    const int thac0 = c.charclass == classcode::NonAdventurer ? int{c.basethaco} : int{c.levelthac0[c.level]};
    // A percentile above 0 replaces the muscle table and is not added to it.
    const int melee = c.estrmuscle > 0 ? bandfor(meleebypercentile, c.estrmuscle) : bandfor(meleebymuscle, c.muscle);
    const int missile = bandfor(missilebyaim, c.aim);
    const ArmorColumns& columns = bandfor(columnsbythac0, thac0);
    const auto row = [&](int bonus, std::string_view label) {
        for (int ac = columns.worst; ac > columns.worst - columncount; --ac) {
            // With thac0 15 and a bonus of 1, armour class 10 needs 15 - 1 - 10 = 4 and armour
            // class -4 needs 18. The limits keep a roll of 1 a miss and 20 a hit.
            sheet.write(padded(std::clamp(thac0 - bonus - ac, 2, 20)), ' ');
        }
        sheet.line(label);
    };

    sheet.lines({"To Hit AC:", columns.heading, "--------------------------------------------"});
    for (const NaturalAttack& attack : naturalattacks) {
        if (attack.when(c)) row(melee, attack.label);
    }
    row(melee, "Hand-held, proficient");
    row(missile, "Missile, proficient");
    if (c.backstab) {
        const int times = bandfor(backstabmultiplier, c.roguelevel);
        // Adds 4 to the usual bonus. A rogue of level 7 falls in the band up to 8, so the label
        // shows x3.
        row(4 + (c.backstabdex ? missile : melee), concat("From Behind (1d6x", times, ",1d8x", times, " L)"));
    }
    // The bonus here replaces the melee bonus. Above 18 there is no row, as muscle 19 already
    // gives 3.
    if (c.muscle <= 18) row(c.exceptionalstrength ? 3 : 1, "[Strength spell]");
    if (c.wpnofchoice != weaponcode::NoWeapon || c.specialized) sheet.line();
}

}  // namespace stargen::stage4
