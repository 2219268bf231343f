/*
 * Lets an undead take handicaps in exchange for points to spend on powers. Choices set flags on
 * the character and add up in handicappoints until the limit is reached or the player stops, and
 * the total is credited once the list is confirmed. This has to come before the powers are bought,
 * both for the points and because some weaknesses close the matching protections.
 */
#include "stage1/undead/weaknesses.h"

#include "stage1/prompts.h"

namespace stargen::stage1 {
namespace {

// The most that handicaps can earn, not a limit on charpoints.
constexpr int mostpoints = 20;

struct Weakness {
    std::string_view name;
    int points;
    Flag flag;
    Condition when = WHEN(true);
    std::string_view summaryname = name;
};

// A skeleton is not offered extra damage from piercing or slashing.
constexpr Array<Weakness, 1, 15> weaknesses{
    {"Allergen", 5, &Character::udallergen},
    {"Anchor", 10, &Character::udanchor},
    {"Animal Repulsion", 5, &Character::udanimalrepulsion},
    {"Extra Damage From Crushing", 5, &Character::uddamagecrushing},
    {"Extra Damage From Cold", 5, &Character::uddamagecold},
    {"Extra Damage From Fire", 5, &Character::uddamagefire, WHEN(!c.ismummy || c.handicappoints != 15)},
    {"Extra Damage From Lightining", 5, &Character::uddamagelightning},
    {"Extra Damage From Piercing", 5, &Character::uddamagepiercing, WHEN(!c.isskeleton)},
    {"Extra Damage From Slashing", 5, &Character::uddamageslashing, WHEN(!c.isskeleton)},
    {"Material Bane", 10, &Character::udmaterialbane},
    {"Vulnerable to Fog", 10, &Character::vulnerabletofog},
    {"Vulnerable to Moonlight", 10, &Character::vulnerabletomoonlight},
    {"Vulnerable to Rain", 10, &Character::vulnerabletorain},
    {"Vulnerable to Sunlight", 10, &Character::vulnerabletosunlight},
    {.name = "Ward", .points = 5, .flag = &Character::undeadward, .summaryname = "Undead Ward"},
};
// The menu prints this number as fixed text on a fixed row, so both need changing if the table
// grows.
constexpr int done = weaknesses.size() + 1;

// The total may reach the limit but not pass it: at 15 points a handicap worth 5 is still offered,
// one worth 10 is not.
bool isoffered(const Character& c, const Weakness& weakness) {
    return !(c.*weakness.flag) && c.handicappoints + weakness.points <= mostpoints && weakness.when(c);
}

void showweaknessmenu(const Character& c, Screen& screen) {
    screen.clear();
    screen.line("Handicaps gain undead points: ");
    for (int n = 1; n <= weaknesses.size(); ++n) {
        const Weakness& weakness = weaknesses[n];
        if (isoffered(c, weakness))
            screen.writeat(1, n + 2, padded(n), ". ", weakness.name, " [+", weakness.points, ']');
    }
    screen.writeat(1, 19, "16. DONE");
    screen.writeat(1, 21, "Enter Your Choice: ");
}

void takeweaknesses(Character& c, Dialogue& ask) {
    // The test reads the character anew for each answer, so one question serves the whole loop.
    // DONE is checked first because its number lies beyond the table.
    const Question question{
        .low = 1, .high = done, .accepts = [&](int n) { return n == done || isoffered(c, weaknesses[n]); }};
    while (c.handicappoints < mostpoints) {
        const int answer = insist(ask, question, [&] { showweaknessmenu(c, ask); });
        if (answer == done) return;
        c.*weaknesses[answer].flag = true;
        c.handicappoints += weaknesses[answer].points;
    }
}

bool weaknessesokay(const Character& c, Dialogue& ask) {
    return ask.confirmtyped([&] {
        ask.clear();
        for (const Weakness& weakness : weaknesses) {
            if (c.*weakness.flag) ask.line(weakness.summaryname);
        }
        // Every weakness is worth at least 5 points, so a total of zero means that none was taken.
        if (c.handicappoints == 0) ask.line("No special weaknesses.");
        ask.line();
        ask.write("Okay? (Y/N) ");
    });
}

}  // namespace

void undeadhandicaps(Character& c, Dialogue& ask) {
    untilaccepted(c, ask, takeweaknesses, weaknessesokay);
    // Credited after the confirmation, so that the points are added once and for the accepted
    // list.
    c.charpoints += c.handicappoints;
}

}  // namespace stargen::stage1
