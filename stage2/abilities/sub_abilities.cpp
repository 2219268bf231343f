/*
 * Splits each of the six abilities into two halves and lets the user review the result.
 * subabilities first settles the percentile, then runs split on Strength through strsplit and on
 * the other five directly. Within split, setceilings writes the caps that withoutchoice and
 * splitability read, so it has to run first; withoutchoice answers where nothing can be moved, and
 * otherwise the user is asked. Strength may leave this path for exceptionalsplit, or have halves
 * above 18 turned into percentiles. A refused review restores the character and repeats the
 * splits.
 */
#include "stage2/abilities/sub_abilities.h"

#include <algorithm>

#include "core/rules/strength.h"
#include "core/rules/sub_abilities.h"
#include "core/screens/displays.h"
#include "stage2/abilities/advice.h"
#include "stage2/abilities/exceptional_split.h"
#include "stage2/abilities/extraordinary_strength.h"

namespace stargen::stage2 {
namespace {

using enum racecode;
using enum subabilitycode;

struct Half {
    subabilitycode code;
    std::string_view name;
    Condition bonus;  // a bought +1
};

struct Ability {
    ShortInt Character::*score;
    Half first, second;
    RaceSet onehigher = {}, twohigher = {};  // the races whose maximum is above the usual one
};

constexpr Ability strength{.score = &Character::strength,
                           .first = {Muscle, "Muscle", WHEN(c.racemoremuscles || c.classmoremuscles)},
                           .second = {Stamina, "Stamina", WHEN(c.racestaminabonus || c.classstaminabonus)},
                           .onehigher = {Bugbear, Flind, ThriKreen},
                           .twohigher = {Alaghi, Giff, Minotaur, Ogre}};

// The order here is the order in which the splits are asked for, after Strength.
constexpr Ability otherabilities[] = {
    {.score = &Character::dexterity,
     .first = {Aim, "Aim", WHEN(c.raceaimbonus || c.classaimbonus)},
     .second = {Balance, "Balance", WHEN(c.racebetterbalance || c.classbetterbalance)},
     .onehigher = {Elf, Halfling, Aarakocra, Bullywug, MongrelFolk, Orc, Satyr, Swanmay},
     .twohigher = {Voadkyn}},
    {.score = &Character::constitution,
     .first = {Health, "Health", WHEN(c.racehealthbonus || c.classhealthbonus)},
     .second = {Fitness, "Fitness", WHEN(c.racefitnessbonus || c.classfitnessbonus)},
     .onehigher = {Dwarf, HalfOrc, HalfOgre, Centaur, MongrelFolk, Satyr, Verbeeg},
     .twohigher = {Minotaur, Ogre}},
    {.score = &Character::intelligence,
     .first = {Reason, "Reason", WHEN(c.racereasonbonus || c.classreasonbonus)},
     .second = {Knowledge, "Knowledge", WHEN(c.raceknowledgebonus || c.classknowledgebonus)},
     .onehigher = {Gnome}},
    {.score = &Character::wisdom,
     .first = {Intuition, "Intuition", WHEN(c.raceintuitionbonus || c.classintuitionbonus)},
     .second = {Willpower, "Willpower", WHEN(c.racewillpowerbonus || c.classwillpowerbonus)},
     .onehigher = {Swanmay, MongrelFolk}},
    {.score = &Character::charisma,
     .first = {Leadership, "Leadership", WHEN(c.raceleadershipbonus || c.classleadershipbonus)},
     .second = {Appearance, "Appearance", WHEN(c.racegoodlooks || c.classgoodlooks)}},
};

struct Halves {
    int first, second;
};

void sethalves(Character& c, const Ability& ability, Halves halves) {
    c.*subabilityscore[ability.first.code] = halves.first;
    c.*subabilityscore[ability.second.code] = halves.second;
}

// The halves, with their bonuses, after so many points have gone from the second to the first.
Halves moved(const Character& c, const Ability& ability, int points) {
    const int score = c.*ability.score;
    // A bonus counts as 0 or 1 in the sum: Dexterity 12 with an Aim bonus and two points moved
    // gives Aim 15 and Balance 10.
    const Halves halves{score + ability.first.bonus(c) + points, score + ability.second.bonus(c) - points};
    // Halves with points moved may be out of range, so that possible can turn them down. The
    // unmoved pair is clamped instead, which keeps the middle option on offer.
    if (points != 0) return halves;
    return {std::clamp(halves.first, 1, highestscore), std::clamp(halves.second, 1, highestscore)};
}

bool possible(Halves halves) {
    return between(halves.first, 1, highestscore) && between(halves.second, 1, highestscore);
}

bool isstrength(const Ability& ability) { return ability.first.code == Muscle; }
bool keepstoceilings(const Character& c) { return c.dicemethod == dicecode::TypedFree || !c.aboveracialmax; }

// Both halves of a spellcaster's Intelligence must stay at 9.
bool spellcastingintelligence(const Character& c, const Ability& ability) {
    return ability.first.code == Reason && (c.iswizard || c.wizardlypriest || c.bardwizardspells || c.isminorwizard);
}

// Nothing can be moved at `splitcap2`, and only one point at `splitcap1`.
void setceilings(Character& c, const Ability& ability) {
    // With the racial step below, an Ogre comes to 20, or to 22 with exceptionalstrength, unless
    // the override after it applies.
    int ceiling = isstrength(ability) && c.exceptionalstrength ? 20 : 18;
    ceiling += ability.twohigher.has(c.race) ? 2 : ability.onehigher.has(c.race) ? 1 : 0;
    if (c.dicemethod == dicecode::TypedFree || (isstrength(ability) && c.strength > 20)) ceiling = highestscore;
    c.splitcap2 = ceiling;
    // Intelligence 10 gets a value of its own because splitability moves one point at splitcap1;
    // two would leave a half at 8.
    c.splitcap1 = spellcastingintelligence(c, ability) && c.intelligence == 10 ? 10 : ceiling - 1;
}

std::optional<Halves> withoutchoice(const Character& c, const Ability& ability) {
    const int score = c.*ability.score;
    // No points are moved here, but both halves still receive their bonuses.
    if (score == 3 || (score == 9 && spellcastingintelligence(c, ability))) return moved(c, ability, 0);
    if (score != c.splitcap2 || !keepstoceilings(c)) return std::nullopt;
    // At its ceiling Strength goes without the bonuses, unlike the other abilities.
    return isstrength(ability) ? Halves{score, score} : moved(c, ability, 0);
}

// For one who is not due a percentile, each point of a half above 18 is ten per cent.
int percentileabove18(int half) { return std::max(half - 18, 0) * 10; }

std::string musclestaminatext(int half) {
    return half > 18 ? concat(18, percentiletext(percentileabove18(half))) : padded(half);
}

void showmusclestamina(Writer& out, int option, Halves halves) {
    out.line(option, ". Muscle=", musclestaminatext(halves.first), "   ", " <--> ",
             "Stamina=", musclestaminatext(halves.second));
}

void showhalves(Writer& out, const Ability& ability, int option, Halves halves) {
    out.line(option, ". ", ability.first.name, '=', padded(halves.first), " <--> ", ability.second.name, '=',
             padded(halves.second));
}

Halves splitability(const Character& c, Dialogue& ask, const Ability& ability) {
    const int score = c.*ability.score;
    const int reach = (score == 4 || score == c.splitcap1) && keepstoceilings(c) ? 1 : 2;
    const int options = 2 * reach + 1;
    // The middle option moves nothing. With a reach of 2, options 1 to 5 stand for -2 to +2
    // points; with a reach of 1, options 1 to 3 stand for -1 to +1.
    const auto halvesof = [&](int option) { return moved(c, ability, option - 1 - reach); };
    const auto offered = [&](int option) { return possible(halvesof(option)); };
    const bool aspercentiles = reach == 2 && isstrength(ability) && !c.exceptionalstrength && c.aboveracialmax;

    // The list and the accepted answers share one test, so an option that was left out is refused
    // as well.
    const auto chosen = ask.choose({.low = 1, .high = options, .accepts = offered, .onback = OnBack::AskAgain}, [&] {
        ask.clear();
        showheader(c, ask);
        for (int option = 1; option <= options; ++option) {
            if (!offered(option)) continue;
            if (aspercentiles) {
                showmusclestamina(ask, option, halvesof(option));
            } else {
                showhalves(ask, ability, option, halvesof(option));
            }
        }
        ask.line();
        subrequirements(c, ability.first.code, ask);
        // The first half is highest at the last option and the second half at option 1.
        subadvice(c, ability.first.code, halvesof(options).first, halvesof(1).second, ask);
        // The range is left out when an end option is missing, since it would name a number that
        // is refused.
        ask.write("Enter your choice", offered(1) && offered(options) ? concat(" (1-", options, ')') : "", ": ");
    });
    // Without a chosen value the middle option stands.
    return halvesof(chosen.value_or(reach + 1));
}

void storeaspercentile(Character& c, ShortInt& half, Byte& percentile) {
    // A half of 20 becomes 18 with a percentile of 20, while one of 18 or less is left alone.
    if (half <= 18) return;
    percentile = percentileabove18(half);
    half = 18;
    c.exceptionalstrength = true;
}

void choosemusclestamina(Character& c, Dialogue& ask) {
    // With exceptionalstrength and a Strength above 20, the plain split is used and the halves
    // stay whole scores.
    if (c.exceptionalstrength && c.strength <= 20) return exceptionalsplit(c, ask);
    sethalves(c, strength, splitability(c, ask, strength));
    // This test has to stand before both calls: storing Muscle may set the flag, and a test made
    // after that would skip Stamina.
    if (c.exceptionalstrength) return;
    storeaspercentile(c, c.muscle, c.estrmuscle);
    storeaspercentile(c, c.stamina, c.estrstamina);
}

void split(Character& c, Dialogue& ask, const Ability& ability) {
    // Without sub-abilities both halves equal the score, and no bonus is added.
    if (!c.usesubabilities) return sethalves(c, ability, {c.*ability.score, c.*ability.score});
    c.specialtext = ability.first.name;
    c.specialtext2 = ability.second.name;
    setceilings(c, ability);

    if (const auto halves = withoutchoice(c, ability)) return sethalves(c, ability, *halves);
    if (isstrength(ability)) return choosemusclestamina(c, ask);
    sethalves(c, ability, splitability(c, ask, ability));
}

void strsplit(Character& c, Dialogue& ask) {
    // Without sub-abilities both halves share the percentile of Strength. With them they start at
    // 0, and only choosemusclestamina leads to anything else.
    c.estrmuscle = c.estrstamina = c.usesubabilities ? Byte{0} : c.estrstrength;
    split(c, ask, strength);
    // These two come after split, when the halves and their percentiles are settled.
    maxpress(c);
    weightallowance(c);
}

Reply review(const Character& c, Dialogue& ask) {
    for (;;) {
        ask.clear();
        showheader(c, ask);
        showabilities(c, ask);
        ask.line();
        ask.write("Okay? (Y/N) ");
        if (const Reply reply = ask.yesno(); reply != Reply::Other) return reply;
    }
}

}  // namespace

void subabilities(Character& c, Dialogue& ask) {
    extrastrength(c, ask);
    // The copy is taken after extrastrength, so a No keeps the percentile and undoes only the
    // splits. It also puts back exceptionalstrength, which storeaspercentile may have set and
    // which would send the next round down another path.
    for (const Character unsplit = c;; c = unsplit) {
        strsplit(c, ask);
        for (const Ability& ability : otherabilities) split(c, ask, ability);
        const Reply reply = c.usesubabilities ? review(c, ask) : Reply::Yes;
        // When there is no review the reply counts as Yes, so goback is cleared.
        ask.goback = reply == Reply::Back;
        if (reply != Reply::No) return;
    }
}

}  // namespace stargen::stage2
