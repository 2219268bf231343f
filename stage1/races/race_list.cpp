/*
 * Decides which races a character may take, which of them to recommend, and how to list them.
 * raceoffered puts a race through the rule tables and then the score tests, leaving some out by
 * dice method. racesoffered gathers what passes into an alphabetical menu, and listraces draws it
 * in two columns, with a star for a good fit and an arrow where a score exceeds the racial
 * maximum. The character is read but not changed.
 */
#include "stage1/races/race_list.h"

#include "core/rules/races.h"
#include "stage1/races/race_tables.h"
#include "stage1/scores/good_fit.h"

namespace stargen::stage1 {
namespace {

using enum racecode;
using enum dicecode;

constexpr RaceSet builtin = RaceSet::range(Human, AnimalFolk);
constexpr RaceSet usualraces = RaceSet::range(Human, Halfling);
constexpr RaceSet planescaperaces{Bariaur, Tiefling, Aasimar, Genasi, RogueModron, Githyanki};

// Ties a condition to the races it concerns. The table decides the meaning: a row that applies
// closes a race in the first two tables and recommends it in goodfits.
struct RaceRule {
    Condition when;
    RaceSet races;
};

// clang-format off
constexpr RaceRule closedraces[] = {
    {WHEN(c.nopsionics), {Shedu}},
    {WHEN(checkbariaur(c).empty()), {Bariaur}},
    {WHEN(c.milieu == milieucode::Dragonlance),
     RaceSet{Elf, Dwarf, Gnome, Halfling, Aarakocra, Alaghi, Bullywug, Flind, Giff, Githzerai, LizardFolk, MongrelFolk}
        |
         RaceSet::range(Satyr, Githyanki)},
    {WHEN(c.milieu != milieucode::Dragonlance), krynnraces},
    {WHEN(c.milieu != milieucode::Planescape), planescaperaces},
    {WHEN(c.beginner), RaceSet::range(Aarakocra, AnimalFolk) - planescaperaces - krynnraces},
    {WHEN(!c.allowanimalfolk), {AnimalFolk}},
    {WHEN(!c.giantkin), {Firbolg, Verbeeg, Voadkyn}},
    {WHEN(!meets(c, {.dexterity = 5, .intelligence = 5}) && !meets(c, {.strength = 9, .constitution = 9})),
     {Genasi}},
    {WHEN(!c.customraces), RaceSet::range(Campaign1, Campaign5)},
};

// These do not hold for a character with every score at 18.
constexpr RaceRule closedtomortals[] = {
    {WHEN(c.milieu == milieucode::Planescape && !c.planar), planescaperaces | RaceSet{Githzerai, Shedu, Lammasu}},
    {WHEN(c.ravenloftraces == racerulecode::UsualRaces), builtin - usualraces - RaceSet{Goblin, Kobold, MongrelFolk}},
};

// One applying row is enough, so a Swanmay is recommended when either preferrogue or preferpriest
// holds.
constexpr RaceRule goodfits[] = {
    {WHEN(true), {Human, HalfElf, Tiefling, Aasimar, Genasi}},
    {preferrogue, {Elf, Halfling, Aarakocra, Bullywug, Satyr, Swanmay, ThriKreen, Voadkyn}},
    {preferpriest, {Centaur, Swanmay, ThriKreen, Shedu, Lammasu}},
    {preferwizard, {Elf, Gnome, Shedu, RogueModron, Githyanki}},
    {preferwarrior, {Dwarf, HalfOrc, HalfOgre, Alaghi, Bugbear, Flind, Giff, Gnoll, Minotaur, Ogre, Orc, Wemic, Lammasu,
        Firbolg, Verbeeg, Voadkyn}},
};

// The races that cannot live by Intelligence alone, by Wisdom alone, and by Dexterity alone.
constexpr RaceSet nowizards{Dwarf, Halfling, Aarakocra, Alaghi, Bugbear, Bullywug, Flind, Giff, Gnoll, Goblin,
    Hobgoblin, Kobold, LizardFolk, Ogre, Orc, Satyr, Swanmay, ThriKreen, Wemic, Bariaur, Shedu, Lammasu};
constexpr RaceSet nopriests{Githzerai, Satyr};
constexpr RaceSet norogues{Alaghi, Centaur, Ogre, Swanmay, ThriKreen, Wemic, Bariaur};
// clang-format on

template <std::size_t rows>
bool anyapplies(const RaceRule (&rules)[rows], const Character& c, racecode race) {
    return std::ranges::any_of(rules, [&](const RaceRule& rule) { return rule.races.has(race) && rule.when(c); });
}

bool suitsagroup(const Character& c, racecode race) {
    // A group counts when its score is at least 10 and the race has a maximum above 0 in it, so a
    // high score does not help in a group that is closed to the race.
    const auto suits = [&](levelgroup group, int score) { return score >= 10 && racemaximum(c, race, group) > 0; };
    return suits(levelgroup::Warrior, c.strength) || suits(levelgroup::Priest, c.wisdom) ||
           suits(levelgroup::Wizard, c.intelligence) || suits(levelgroup::Rogue, c.dexterity);
}

// The scores without the racial modifiers that final scores already hold.
Scores basescores(const Character& c, racecode race) {
    Scores base = scoresof(c);
    if (!oneof(c.dicemethod, {TypedFinal, TypedFree})) return base;
    // An Elf's modifiers are Dexterity +1 and Constitution -1, so final scores of 15 and 12 give a
    // base of 14 and 13.
    const Scores modifiers = racialmodifiers(c, race);
    for (const abilitycode ability : every<abilitycode>) base[ability] -= modifiers[ability];
    return base;
}

bool limitsapply(const Character& c) {
    return c.ravenloftraces != racerulecode::StrictRequirements &&
           !oneof(c.dicemethod, {TypedFree, RaceAndClassFirst, AllEighteen});
}

bool anylimit(const Character& c, racecode race, auto broken) {
    // Where limits do not apply, no score counts as too low or too high, so belowminimum and
    // loseshighability are both false.
    if (!limitsapply(c)) return false;
    const Scores base = basescores(c, race);
    const AbilityLimits limits = abilitylimits(c, race);
    return std::ranges::any_of(every<abilitycode>,
                               [&](abilitycode ability) { return broken(base[ability], limits[ability]); });
}

bool belowminimum(const Character& c, racecode race) {
    return anylimit(c, race, [](int score, ScoreLimits limits) { return score < limits.minimum; });
}

bool loseshighability(const Character& c, racecode race) {
    // Exceeding a maximum does not close the race but brings the arrow: a rolled Strength of 18
    // exceeds an Aarakocra's 17.
    return anylimit(c, race, [](int score, ScoreLimits limits) { return score > limits.maximum; });
}

// Whether the scores are good enough for one of the classes that the race is known for.
bool hasacalling(const Character& c, racecode race) {
    const Scores base = basescores(c, race);
    const bool byanythingbutintelligence = std::max({base.strength, base.dexterity, base.wisdom}) >= 10;
    if (nowizards.has(race) && limitsapply(c) && !byanythingbutintelligence) return false;
    if (nopriests.has(race) && std::max({base.strength, base.dexterity, base.intelligence}) < 10) return false;
    if (norogues.has(race) && std::max({base.strength, base.intelligence, base.wisdom}) < 10) return false;
    // Intelligence alone is not enough for a Gnome, even where limits do not apply: with
    // Intelligence 16, one of Strength, Dexterity and Wisdom must still reach 10.
    if (race == Gnome) return byanythingbutintelligence;
    return race != Swanmay || meets(base, {.strength = 13, .dexterity = 13, .constitution = 14, .wisdom = 14});
}

bool meetsstrictrule(const Character& c, racecode race) {
    if (c.ravenloftraces != racerulecode::StrictRequirements || c.dicemethod == TypedFree) return true;
    // Under strict requirements the other races are closed. An Elf needs Dexterity 14 and
    // Intelligence 13, while a Human has no row in that table and so no minimum.
    return iscampaignrace(race) || (usualraces.has(race) && meets(c, ravenloftminimums(race)));
}

bool raceoffered(const Character& c, racecode race) {
    if (c.racename[race].empty() || anyapplies(closedraces, c, race)) return false;
    // The order matters: a character with every score at 18 skips closedtomortals, and one who
    // chooses race and class first skips the tests on scores.
    if (c.dicemethod == AllEighteen) return suitsagroup(c, race);
    if (anyapplies(closedtomortals, c, race)) return false;
    if (c.dicemethod == RaceAndClassFirst) return true;
    return suitsagroup(c, race) && !belowminimum(c, race) && hasacalling(c, race) && meetsstrictrule(c, race);
}

bool goodfit(const Character& c, racecode race) {
    // Campaign races have no row in goodfits. Their bonuses are matched with the preferred groups
    // instead: Strength +1 fits where preferwarrior holds.
    if (!iscampaignrace(race)) return anyapplies(goodfits, c, race);
    const Scores bonus = racialmodifiers(c, race);
    return (bonus.strength > 0 && preferwarrior(c)) || (bonus.dexterity > 0 && preferrogue(c)) ||
           (bonus.intelligence > 0 && preferwizard(c)) || (bonus.wisdom > 0 && preferpriest(c));
}

// A name that is too long for its room is cut, so that the arrow is never lost.
std::string namewithnotes(const Character& c, racecode race, std::size_t room) {
    std::string text = concat(c.racename[race]);
    if (race == Bariaur && checkbariaur(c) == CodeSet{sexcode::Male}) text += " (male)";
    if (race == Bariaur && checkbariaur(c) == CodeSet{sexcode::Female}) text += " (female)";
    if (!loseshighability(c, race)) return text.substr(0, room);
    // A name of nine letters keeps its space before the arrow in a room of 11; with 10 the space
    // goes, and with less the name is cut. The room must be at least 1.
    return (text + ' ').substr(0, room - 1) + cp437::downarrow;
}

}  // namespace

RaceMenu racesoffered(const Character& c) {
    return alphabeticalmenu(
        every<racecode>, [&](racecode race) { return raceoffered(c, race); },
        [&](racecode race) { return c.racename[race].view(); });
}

CodeSet<sexcode> checkbariaur(const Character& c) {
    if (oneof(c.dicemethod, {TypedFree, RaceAndClassFirst, AllEighteen})) return {sexcode::Male, sexcode::Female};

    bool male = meets(c, {.strength = 10, .constitution = 11}) && c.wisdom <= 17;
    bool female = meets(c, {.constitution = 5, .intelligence = 9, .wisdom = 11}) && c.dexterity <= 17;
    if (c.dicemethod == TypedFinal) {
        // The final thresholds are the rolled ones moved by what adjustbariaur does. For a male,
        // Constitution 11 + 1 gives 12, Wisdom 17 - 1 gives 16 and Dexterity 18 - 1 gives 17;
        // Strength 10 with its plus counts as 11.
        male = meets(c, {.strength = 11, .constitution = 12}) && c.dexterity <= 17 && c.wisdom <= 16;
        female =
            meets(c, {.constitution = 5, .intelligence = 10, .wisdom = 12}) && c.strength <= 17 && c.dexterity <= 16;
    }
    CodeSet<sexcode> sexes;
    if (male) sexes.add(sexcode::Male);
    if (female) sexes.add(sexcode::Female);
    return sexes;
}

Columns listraces(const Character& c, const RaceMenu& races, RaceListing listing, Screen& screen) {
    constexpr int rows = 23, left = 38, right = 60;
    for (int row = 1; row <= rows; ++row) screen.writeat(33, row, cp437::doublebar);

    Columns columns = Columns::balanced({left, right}, races.size());
    columns.margins.column = 0;
    columns.show(screen, races.size(), [&](int n) {
        const std::string start =
            listing == RaceListing::Numbered ? concat(goodfitstar(c, goodfit(c, races[n])), padded(n), ". ") : " ";
        // The start is taken off the room, so that star, number and name together stay inside
        // their column.
        return start + namewithnotes(c, races[n], columns.room(n, races.size()) - start.size());
    });

    if (std::ranges::none_of(races, [&](racecode race) { return loseshighability(c, race); })) return columns;
    // Beside a list that fills every row the legend stands on the left, so that all fits a window of 24 rows.
    const bool full = columns.rows == rows;
    screen.writeat(full ? 1 : 45, full ? rows : 25, cp437::downarrow, " = will lose high ability");
    return columns;
}

}  // namespace stargen::stage1
