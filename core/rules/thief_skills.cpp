/*
 * Adjusts a character's thief skills for race, for ability scores and for going without armour.
 * Both public functions add to the values already there, so the skills must hold their starting
 * values first, and a second call would count the same adjustments twice. Race comes from a list
 * of rows, Balance and Aim from tables by score, and Dexterity and Reason from a formula of five
 * per cent a point.
 */
#include "core/rules/thief_skills.h"

namespace stargen {
namespace {

using enum racecode;

// One set of adjustments, in per cent, shared by all the races in the set.
struct RaceSkills {
    RaceSet races;
    ThiefSkills adjustments;
};

// A row names only the skills its races change. The names must keep the order in which ThiefSkills
// declares them, as C++ demands of designated initialisers. No race stands in two rows; if one
// did, racethiefskills would add both.
constexpr RaceSkills racialskills[] = {
    {{HalfElf},
     {.pickpockets = 10,
      .hideinshadows = 5,
      .detectmagic = 5,
      .detectillusion = 5,
      .bribeofficial = 5,
      .digtunnel = -5}},
    {{Elf, SilvanestiElf, QualinestiElf, KagonestiElf, DargonestiElf, DimernestiElf, ChaasiElf},
     {.pickpockets = 5,
      .openlocks = -5,
      .movesilently = 5,
      .hideinshadows = 10,
      .detectnoise = 5,
      .detectmagic = 10,
      .bribeofficial = 15,
      .digtunnel = -10}},
    {{Dwarf, AgharDwarf, HylarDwarf, ThiewarDwarf, DaergarDwarf, NeidarDwarf, NyglaiDwarf, FienawarDwarf, ZakharDwarf},
     {.openlocks = 10,
      .findtraps = 15,
      .removetraps = 15,
      .climbwalls = -10,
      .readlanguages = -5,
      .detectmagic = 5,
      .detectillusion = 5,
      .bribeofficial = -5,
      .digtunnel = 10}},
    {{Gnome, KrynnGnomoi, TinkerGnome},
     {.openlocks = 5,
      .findtraps = 10,
      .removetraps = 10,
      .movesilently = 5,
      .hideinshadows = 5,
      .detectnoise = 10,
      .climbwalls = -15,
      .detectillusion = 10,
      .bribeofficial = 5,
      .digtunnel = 5}},
    {{Halfling, Kender},
     {.pickpockets = 5,
      .openlocks = 5,
      .findtraps = 5,
      .removetraps = 5,
      .movesilently = 10,
      .hideinshadows = 15,
      .detectnoise = 5,
      .climbwalls = -15,
      .readlanguages = -5,
      .detectmagic = 5,
      .digtunnel = 5,
      .escapebonds = 10}},
    {{HalfOrc}, {.findtraps = 5, .removetraps = 5, .detectnoise = 5, .bribeofficial = 5}},
    {{HalfOgre},
     {.pickpockets = -5,
      .openlocks = 5,
      .movesilently = -5,
      .hideinshadows = -5,
      .detectnoise = 10,
      .climbwalls = -15,
      .readlanguages = -5,
      .detectmagic = 5,
      .digtunnel = 5,
      .escapebonds = 10}},
    {{Aarakocra}, {.openlocks = -5, .movesilently = -5, .detectnoise = 15, .readlanguages = -5}},
    {{Bugbear},
     {.pickpockets = -5,
      .openlocks = -5,
      .movesilently = 10,
      .hideinshadows = 10,
      .detectnoise = 5,
      .climbwalls = -5,
      .readlanguages = -10}},
    {{Bullywug}, {.openlocks = -5, .hideinshadows = 5, .readlanguages = -5}},
    {{Centaur}, {.movesilently = -10, .hideinshadows = -5, .readlanguages = -5}},
    {{Gnoll}, {.pickpockets = -5, .openlocks = -5, .hideinshadows = 5, .detectnoise = 5, .readlanguages = -10}},
    {{Flind}, {.readlanguages = -5}},
    {{Goblin},
     {.pickpockets = 5,
      .findtraps = 10,
      .removetraps = 10,
      .movesilently = 5,
      .climbwalls = -10,
      .readlanguages = -10}},
    {{Hobgoblin}, {.openlocks = 5, .findtraps = 5, .removetraps = 5, .readlanguages = -10}},
    {{Kobold},
     {.pickpockets = 5,
      .movesilently = 5,
      .hideinshadows = 10,
      .detectnoise = 10,
      .climbwalls = -15,
      .readlanguages = -10}},
    {{LizardFolk},
     {.pickpockets = -5,
      .openlocks = -5,
      .movesilently = 5,
      .hideinshadows = 5,
      .detectnoise = 5,
      .climbwalls = -5,
      .readlanguages = -5}},
    {{Minotaur},
     {.pickpockets = -5,
      .openlocks = -5,
      .hideinshadows = 5,
      .detectnoise = 5,
      .climbwalls = -15,
      .readlanguages = -5}},
    {{MongrelFolk},
     {.pickpockets = 5,
      .movesilently = 5,
      .hideinshadows = 5,
      .detectnoise = 5,
      .climbwalls = -5,
      .readlanguages = -5}},
    {{Orc}, {.pickpockets = -5, .hideinshadows = 5, .detectnoise = 5, .climbwalls = 5, .readlanguages = -10}},
    {{Bariaur}, {.findtraps = 5, .removetraps = 5, .movesilently = 10, .hideinshadows = 10, .readlanguages = 5}},
};

// The first score in the tables below. Lower scores have no entry, and byscore gives them no
// adjustment.
constexpr int lowestscore = 3;
using ByScore = Array<int, lowestscore, highestscore>;

// clang-format off
//        3    4    5    6    7    8    9   10   11  12 13 14 15  16  17  18  19  20  21  22  23  24  25
constexpr ByScore movesilentlybybalance{
        -30, -30, -30, -25, -25, -20, -20, -15, -10, -5, 0, 0, 0,  0,  5, 10, 15, 15, 20, 20, 25, 25, 30};
constexpr ByScore climbwallsbybalance{
        -30, -25, -20, -20, -15, -15, -10,  -5,   0,  0, 0, 0, 0,  0,  5, 10, 15, 20, 20, 25, 25, 30, 30};
constexpr ByScore pickpocketsbyaim{
        -30, -25, -25, -20, -20, -15, -15, -10,  -5,  0, 0, 0, 0,  0,  5, 10, 15, 20, 20, 25, 25, 30, 30};
constexpr ByScore openlocksbyaim{
        -30, -25, -20, -20, -15, -15, -10,  -5,   0,  0, 0, 0, 0, 10, 10, 15, 20, 20, 25, 25, 30, 30, 35};
// clang-format on

int byscore(const ByScore& table, int score) { return between(score, lowestscore, highestscore) ? table[score] : 0; }

// Five per cent for each point of Dexterity below `low` or above `high`.
int bydexterity(const Character& c, int low, int high) {
    // A Dexterity outside the scale, such as 0, changes nothing. Without this test a 0 would cost
    // 55 per cent where `low` is 11.
    if (!between(c.dexterity, 1, highestscore)) return 0;
    // The clamp gives the nearest score within the range, so the difference is negative below it,
    // 0 inside and positive above. For 11 to 16, a 9 gives 5 * (9 - 11) = -10 and an 18 gives +10.
    return 5 * (c.dexterity - std::clamp<int>(c.dexterity, low, high));
}

}  // namespace

// A race that is in no row keeps its skills as they are.
void racethiefskills(Character& c) {
    for (const RaceSkills& row : racialskills) {
        if (!row.races.has(c.race)) continue;
        // The same member pointer reaches the skill in the character and in the row, so a skill
        // missing from everythiefskill would be passed over without notice.
        for (const auto skill : everythiefskill) c.*skill += row.adjustments.*skill;
    }
}

// The sums are not held to any limits here, so a skill can end below 0.
void scorethiefskills(Character& c) {
    c.hideinshadows += bydexterity(c, 11, 16);
    c.findtraps += bydexterity(c, 12, 17);
    c.removetraps += bydexterity(c, 12, 17);
    c.digtunnel += bydexterity(c, 11, 17);
    c.escapebonds += bydexterity(c, 12, 16);

    c.movesilently += byscore(movesilentlybybalance, c.balance);
    c.climbwalls += byscore(climbwallsbybalance, c.balance);
    c.pickpockets += byscore(pickpocketsbyaim, c.aim);
    c.openlocks += byscore(openlocksbyaim, c.aim);
    // Adds to what Dexterity gave above: a Reason of 17 is worth 15 more. A Reason of 14 or less
    // costs nothing.
    if (c.reason > 14) c.findtraps += 5 * (c.reason - 14);

    // Any one of the four is enough, and several together still give the bonus once.
    if (c.classnoarmor || c.sectnoarmor || c.acimprovement || c.noarmor) {
        c.pickpockets += 5;
        c.movesilently += 10;
        c.hideinshadows += 5;
        c.climbwalls += 10;
    }
    // Stands last because it needs the finished removetraps. It replaces the sum in findtraps, so
    // what Reason added there is dropped.
    if (c.splittraps) c.findtraps = c.removetraps;
}

}  // namespace stargen
