/*
 * Produces six ability scores by the chosen dice method. generatescores picks one function per
 * method: some only roll, some let the user place rolls or dice, some spend points and some take
 * typed numbers. The placing methods share `rolls`, which the caller owns. It is filled when it
 * holds nothing usable and cleared when the user rejects it, so a later call can offer the same
 * rolls again. Scores are built in a local value and returned whole.
 */
#include "stage1/scores/dice_methods.h"

#include <numeric>

#include "core/screens/edge.h"
#include "stage1/prompts.h"

namespace stargen::stage1 {
namespace {

// Codes start at 1 and Charisma has the last one, so its number is also the count of abilities, 6.
constexpr int nabilities = number(abilitycode::Charisma);

int total(const Rolls& rolls) { return std::accumulate(rolls.begin(), rolls.end(), 0); }

Rolls rollmany(int count, auto roll) {
    Rolls rolls(count);
    std::ranges::generate(rolls, roll);
    return rolls;
}

// Works on its own copy, sorted from high to low. `count` must not exceed the number of rolls,
// since resize would then add zeros.
Rolls highest(int count, Rolls rolls) {
    std::ranges::sort(rolls, std::greater{});
    rolls.resize(count);
    return rolls;
}

Rolls rolls3d6(int count, Dice& dice) {
    return rollmany(count, [&] { return dice.roll(3, 6); });
}

// Dice of 6, 2, 5 and 4 give 6 + 5 + 4 = 15, so extra dice improve the odds while the range stays
// 3 to 18.
int bestthreedice(int count, Dice& dice) {
    return total(highest(3, rollmany(count, [&] { return dice.roll(6); })));
}

// Rolls without a single 10 are thrown away.
Rolls playablerolls(auto roll) {
    for (;;) {
        Rolls rolls = roll();
        if (std::ranges::max(rolls) >= 10) return rolls;
    }
}

// `offered` is copied into the question, but the scores it captures by reference are not. A
// question made before a loop therefore sees later changes, and must not outlive those scores.
Question abilityquestion(auto offered) {
    return {.low = 1, .high = nabilities, .accepts = [=](int answer) { return offered(codeof<abilitycode>(answer)); }};
}

// Shows the rolls that are still to be placed, each in its own place.
void showrolls(Screen& screen, const Rolls& rolls, int next, int margin) {
    // The column depends on k, so the other rolls stay put when one is placed: with a margin of
    // 15, roll 0 stands at column 20 and roll 1 at 25.
    for (int k = next; k < std::ssize(rolls); ++k) screen.writeat(margin + 5 * (k + 1), 1, padded(rolls[k]));
}

bool rollsokay(Dialogue& ask, const Show& showdice) {
    return ask.confirm([&] {
        showdice();
        ask.writeat(1, 3, "Are these dice rolls okay (Y/N) ");
    });
}

Scores methodone(Dice& dice) {
    Scores scores;
    for (const abilitycode ability : every<abilitycode>) scores[ability] = dice.roll(3, 6);
    return scores;
}

Scores methodtwo(Dice& dice) {
    // The test for a 10 covers all twelve rolls, yet it holds for the six scores too, because the
    // highest roll wins its pair.
    const Rolls rolls = playablerolls([&] { return rolls3d6(12, dice); });
    Scores scores;
    for (int k = 0; const abilitycode ability : every<abilitycode>) {
        scores[ability] = std::max(rolls[k], rolls[k + 1]);
        k += 2;
    }
    return scores;
}

Rolls methodthree(Dice& dice) { return rolls3d6(nabilities, dice); }
Rolls methodfour(Dice& dice) { return highest(nabilities, rolls3d6(12, dice)); }
Rolls methodfive(Dice& dice) {
    return rollmany(nabilities, [&] { return bestthreedice(4, dice); });
}

void showdicerolls(Screen& screen, const Rolls& rolls, int next) {
    screen.clear();
    screen.write("Dice Rolls: ");
    showrolls(screen, rolls, next, 15);
}

void showassignment(Screen& screen, const Rolls& rolls, int next, const Scores& scores) {
    showdicerolls(screen, rolls, next);
    screen.writeat(1, 3, "Which ability will you assign the ", rolls[next], "? ");
    for (const abilitycode ability : every<abilitycode>) {
        const int row = 4 + number(ability);
        // A score of 0 marks a vacant ability, which works because three dice give at least 3.
        if (scores[ability] == 0) {
            screen.writeat(1, row, number(ability), ". ", abilities[ability].name);
        } else {
            screen.writeat(40, row, abilities[ability].placedlabel, padded(scores[ability]));
        }
    }
    screen.writeat(1, 12, enterchoice);
}

// Until the first roll is placed, the rolls can still be rejected.
std::optional<int> placefirstroll(const Rolls& rolls, Dialogue& ask) {
    if (ask.atrandom()) return drawanswer(ask, {1, nabilities});
    // An answer that is no number from 1 to 6 leads back to the okay question, so the rolls can be
    // rejected again. A refusal ends the loop and returns nothing.
    while (rollsokay(ask, [&] { showdicerolls(ask, rolls, 0); })) {
        showassignment(ask, rolls, 0, {});
        ask.getnumber(1, nabilities);
        if (ask.gotnumber && between(ask.numbergot, 1, nabilities)) return ask.numbergot;
    }
    return std::nullopt;
}

std::optional<Scores> assignrolls(const Rolls& rolls, Dialogue& ask) {
    const auto first = placefirstroll(rolls, ask);
    if (!first) return std::nullopt;

    Scores scores;
    scores[codeof<abilitycode>(*first)] = rolls[0];
    const Question vacant = abilityquestion([&](abilitycode ability) { return scores[ability] == 0; });
    // Roll 0 is placed already, so rolls 1 to 5 meet five vacant abilities and each round has a
    // valid answer.
    for (int k = 1; k < nabilities; ++k) {
        const int answer = followup(ask, vacant, [&] { showassignment(ask, rolls, k, scores); });
        scores[codeof<abilitycode>(answer)] = rolls[k];
    }
    return scores;
}

Scores arrangerolls(Rolls (*method)(Dice&), Rolls& rolls, Dialogue& ask) {
    // Rolls left from an earlier call are offered before new ones are made. A rejection clears
    // them, which makes the next round roll; on success they stay for the caller.
    for (;; rolls.clear()) {
        if (rolls.empty()) rolls = playablerolls([&] { return method(ask.dice); });
        if (const auto scores = assignrolls(rolls, ask)) return *scores;
    }
}

// With a total of 33 at most, there is always an ability that can take the next die.
Scores methodsix(Rolls& rolls, Dialogue& ask) {
    const auto showdice = [&](int next) {
        ask.clear();
        showrolls(ask, rolls, next, 0);
    };
    // An empty vector totals 0, which is out of range, so a first call and each rejection lead to
    // seven new dice. Rolls kept from an earlier call are already in range and are shown as they
    // are.
    for (;; rolls.clear()) {
        while (!between(total(rolls), 22, 33)) rolls = rollmany(7, [&] { return ask.dice.roll(6); });
        if (rollsokay(ask, [&] { showdice(0); })) break;
    }

    Scores scores = allscores(8);
    for (int k = 0; k < std::ssize(rolls); ++k) {
        // For a 6 to fit nowhere, all six scores would have to be 13 or more, which takes 30
        // points. With the 6 itself that makes 36, more than the dice can total.
        const auto hasroom = [&](abilitycode ability) { return scores[ability] + rolls[k] <= 18; };
        const int answer = followup(ask, abilityquestion(hasroom), [&] {
            showdice(k);
            ask.writeat(1, 3, "To which ability will you add the ", rolls[k], "? ");
            for (const abilitycode ability : every<abilitycode>) {
                if (!hasroom(ability)) continue;
                ask.writeat(1, 4 + number(ability), number(ability), ". ", abilities[ability].placedlabel,
                            padded(scores[ability]));
            }
            ask.writeat(1, 15, enterchoice);
        });
        scores[codeof<abilitycode>(answer)] += rolls[k];
    }
    return scores;
}

// A row for each ability, empty for one that can take no more, and an empty row after them.
void showunfilled(Screen& screen, auto hasroom, auto amount) {
    for (const abilitycode ability : every<abilitycode>) {
        if (hasroom(ability)) screen.write(number(ability), ". ", abilities[ability].name, ": ", amount(ability));
        screen.line();
    }
    screen.line();
}

struct PointPool {
    int points, highestscore;
};

int askpoints(int room, Dialogue& ask) {
    // The caller picks an ability below its maximum while points remain, so `room` is at least 1.
    // When it is exactly 1 there is nothing to ask.
    if (room == 1) return 1;
    const std::string prompt = concat("How many points? (1-", room, ") ");
    return ask.number(1, room, [&] { ask.write(prompt); });
}

Scores distributepoints(PointPool pool, dicecode method, Dialogue& ask) {
    Scores scores = lowestscores;
    const auto hasroom = [&](abilitycode ability) { return scores[ability] < pool.highestscore; };
    // The starting scores of 3 use up 18 points, so a pool of 75 leaves 57. A pool must not exceed
    // six times its highest score, or the last points would fit nowhere. The tightest one used is
    // 80 with a maximum of 15, where six abilities can hold 90.
    for (int remaining = pool.points - nabilities * lowestscore; remaining > 0;) {
        const auto ability = choosecode<abilitycode>(ask, hasroom, [&] {
            ask.clear();
            if (method == dicecode::PointsWithStrength && scores.strength == 18) {
                ask.lines({"If you need extraordinary strength,", " you will be invited to redistribute",
                           " up to ten points after selecting your class.", ""});
            }
            showunfilled(ask, hasroom, [&](abilitycode shown) { return padded(scores[shown]); });
            ask.write(remaining, " points remain. Which ability will you increase? ");
        });
        ask.write(abilities[ability].name, " --> ");
        const int points = askpoints(std::min(pool.highestscore - scores[ability], remaining), ask);
        scores[ability] += points;
        remaining -= points;
    }
    return scores;
}

Scores assigndice(Dialogue& ask) {
    constexpr int mostdice = 6;
    // Three dice each make 18, and the six handed out below bring the total to 24. The abilities
    // have room for 18 more, so there is a valid choice until the last die.
    Scores dice = allscores(3);
    const auto hasroom = [&](abilitycode ability) { return dice[ability] < mostdice; };
    for (int remaining = 6; remaining > 0;) {
        const auto ability = codeof<abilitycode>(followup(ask, abilityquestion(hasroom), [&] {
            ask.clear();
            showunfilled(ask, hasroom, [&](abilitycode shown) { return concat(dice[shown], " dice"); });
            ask.write(remaining, " dice remain. To which ability will you devote additional dice? ");
        }));
        ask.write(abilities[ability].name, " --> ");
        const int room = std::min(mostdice - dice[ability], remaining);
        const int added = followup(ask, {1, room}, [&] {
            promptat(ask, 1, 15, lastblankcolumn, concat("How many dice? (1-", room, ") "));
            ask.moveto(25, 15);
        });
        dice[ability] += added;
        remaining -= added;
    }

    Scores scores;
    for (const abilitycode ability : every<abilitycode>) scores[ability] = bestthreedice(dice[ability], ask.dice);
    return scores;
}

Scores methodnine(Dialogue& ask) {
    constexpr Array<PointPool, 2, 12> pools{{68, 18}, {70, 18}, {72, 17}, {72, 18}, {74, 17}, {74, 18},
                                            {76, 17}, {76, 16}, {78, 16}, {78, 15}, {80, 15}};
    for (;;) {
        // Two dice give 2 to 12, the same bounds as the table: a 7 picks 74 points with a maximum
        // of 18. A refusal rolls another pool.
        const PointPool pool = pools[ask.dice.roll(2, 6)];
        ask.clear();
        ask.write(pool.points, " points to distribute, maximum in any ability is ", pool.highestscore, '.');
        if (ask.confirm([&] { ask.write(" Okay? (Y/N) "); }))
            return distributepoints(pool, dicecode::RolledPoints, ask);
    }
}

Scores typeinscores(int highestscore, Dialogue& ask) {
    Scores scores;
    for (const abilitycode ability : every<abilitycode>) {
        // No race takes a character without a 10 in Strength, Dexterity, Intelligence or Wisdom.
        const bool needsten = std::max({scores.strength, scores.dexterity, scores.intelligence}) < 10;
        // This relies on Wisdom coming after the other three. With Strength 9, Dexterity 8 and
        // Intelligence 7, Wisdom must be at least 10; with Intelligence 11 it may be 3.
        const int lowest = needsten && ability == abilitycode::Wisdom ? 10 : lowestscore;
        // Drawn answers stop at 18 even where typed ones may go up to 20 or 25.
        const Question question{
            .low = lowest, .high = highestscore, .draws = std::pair{needsten ? 10 : lowestscore, 18}};
        scores[ability] = insist(ask, question, [&] {
            ask.clear();
            for (const abilitycode typed : every<abilitycode>) {
                if (typed < ability) ask.line(abilities[typed].placedlabel, padded(scores[typed]));
            }
            ask.writeat(20, number(ability), "Enter the ", abilities[ability].name, " (", lowest, '-', highestscore,
                        "): ");
        });
    }
    return scores;
}

}  // namespace

Scores generatescores(dicecode method, Rolls& rolls, Dialogue& ask) {
    using enum dicecode;
    switch (method) {
        case InOrder: return methodone(ask.dice);
        case HigherOfTwo: return methodtwo(ask.dice);
        case Arranged: return arrangerolls(methodthree, rolls, ask);
        case BestOfTwelve: return arrangerolls(methodfour, rolls, ask);
        case BestOfFourDice: return arrangerolls(methodfive, rolls, ask);
        case AddedToEight: return methodsix(rolls, ask);
        case Points:
        case PointsWithStrength: return distributepoints({75, 18}, method, ask);
        case AssignedDice: return assigndice(ask);
        case RolledPoints: return methodnine(ask);
        case Typed: return typeinscores(18, ask);
        case TypedFinal: return typeinscores(20, ask);
        case TypedFree: return typeinscores(25, ask);
        case AllEighteen: return allscores(18);
        case AllEleven: return allscores(11);
        // These two have no scores to give here, so a caller has to deal with them first, as
        // rollabilities does for RaceAndClassFirst.
        case NoMethod:
        case RaceAndClassFirst: break;
    }
    throw RuntimeError(errorcode::OutOfRange, Place::here(), "error 3: the dice method gives no scores.");
}

}  // namespace stargen::stage1
