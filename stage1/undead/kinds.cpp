/*
 * Sets up an undead character: its kind, its level, and the hit dice, attacks and armor class it
 * buys. undeadtype runs the steps, which share c.charpoints: it starts at 50, grows with what the
 * level has earned and shrinks with each purchase. The kind comes before the level, whose prompt
 * shows its name. Armor class is bought last, because its rows depend on the points that are left.
 */
#include "stage1/undead/kinds.h"

#include "stage1/prompts.h"
#include "stage1/scores/scores.h"
#include "stage1/undead/weaknesses.h"

namespace stargen::stage1 {
namespace {

constexpr int startingpoints = 50;
// Points that armor class may not use up. Hit dice and attacks are sold without this check.
constexpr int keptforpowers = 10;

// `flag` and `body` point to members of the character, so one row can set both flags without a
// case for each kind. Minimums or adjustments that are left out are 0, which means no demand and
// no change.
struct Kind {
    std::string_view name;
    Flag flag;
    Flag body;
    Scores minimums;
    Scores adjustment;
};

constexpr Flag corporeal = &Character::iscorporeal;
constexpr Flag incorporeal = &Character::isincorporeal;

constexpr Array<Kind, 1, 12> kinds{
    {"Ghast", &Character::isghast, corporeal, {.strength = 12, .dexterity = 12, .constitution = 12}},
    {"Ghost", &Character::isghost, incorporeal, {.intelligence = 15, .wisdom = 12}},
    {"Ghoul", &Character::isghoul, corporeal, {.strength = 12, .constitution = 12}},
    {"Lich", &Character::islich, corporeal, {.constitution = 12, .intelligence = 15, .wisdom = 15}},
    {"Mummy", &Character::ismummy, corporeal, {.strength = 12, .intelligence = 12, .wisdom = 15}},
    {"Shadow", &Character::isshadow, incorporeal},
    {"Skeleton", &Character::isskeleton, corporeal, {}, {.intelligence = -1, .wisdom = -1}},
    {"Spectre", &Character::isspectre, incorporeal, {.intelligence = 12, .wisdom = 12}},
    {"Vampire", &Character::isvampire, corporeal, {.strength = 15, .intelligence = 12, .wisdom = 12, .charisma = 12}},
    {"Wight", &Character::iswight, corporeal, {.strength = 12, .dexterity = 12, .constitution = 15}},
    {"Wraith", &Character::iswraith, incorporeal},
    {"Zombie", &Character::iszombie, corporeal, {.constitution = 12}, {.dexterity = -2, .charisma = -2}},
};
// The menu number after the last kind, 13. It is no index into `kinds`, so code that takes an
// answer has to test for it before reading the table.
constexpr int customized = kinds.size() + 1;

struct HitDie {
    int sides, price;
};

constexpr Array<HitDie, 1, 5> hitdice{{12, 15}, {10, 10}, {8, 5}, {6, 2}, {4, 0}};

struct Attacks {
    std::string_view name;
    int price;
    // Falls back to the menu name, so only a group that reads differently in the summary has to
    // give one.
    std::string_view summaryname = name;
};

constexpr ByCode<classgroup, Attacks> attacks{
    {"Warrior", 10}, {"Priest", 6}, {"Rogue", 4}, {"Wizard", 2}, {"Non-Classed", 0, "Non-Adventurer"},
};

bool isoffered(const Character& c, const Kind& kind) {
    using enum racecode;
    // The limit on race comes on top of the score minimums, and applies to the Lich alone.
    if (kind.flag == &Character::islich && !oneof(c.race, {Human, HalfElf, Elf, Tiefling})) return false;
    return meets(c, kind.minimums);
}

void showkindmenu(const Character& c, Screen& screen) {
    screen.clear();
    for (const abilitycode ability : every<abilitycode>) {
        screen.writeat(41, 2 + number(ability), abilities[ability].name);
        screen.writeat(54, 2 + number(ability), c.*abilities[ability].score);
    }
    for (int n = 1; n <= kinds.size(); ++n) {
        if (isoffered(c, kinds[n])) screen.writeat(1, n + 2, padded(n), ". ", kinds[n].name);
    }
    screen.writeat(1, 16, "13. Customized Undead");
    screen.writeat(1, 19, enterchoice);
}

// A customised undead keeps the name of the class.
void choosekind(Character& c, Dialogue& ask) {
    const auto offered = [&](int n) { return n == customized || isoffered(c, kinds[n]); };
    const int answer = insist(ask, {.low = 1, .high = customized, .accepts = offered}, [&] { showkindmenu(c, ask); });
    if (answer == customized) {
        // There is no row to give the body, so the user is asked, and exactly one of the two flags
        // ends up true. The scores are not adjusted.
        c.iscorporeal = ask.number(1, 2, [&] { showmenu(ask, {"1. Corporeal", "2. Incorporeal"}); }) == 1;
        c.isincorporeal = !c.iscorporeal;
        return;
    }
    const Kind& kind = kinds[answer];
    c.*kind.flag = c.*kind.body = true;
    c.classname[classcode::Undead] = kind.name;
    addscores(c, kind.adjustment);
    // A penalty can go too far: a Zombie with Dexterity 4 drops to 2 and is lifted back to 3.
    raisescores(c, lowestscores);
}

void chooselevel(Character& c, Dialogue& ask) {
    c.fighterlevel = ask.number(1, maxlevel, [&] {
        ask.clear();
        ask.line("What level has your ", c.classname[classcode::Undead], " reached?");
        ask.write("Enter your choice (1-30): ");
    });
    // Both bounds would be 0 at level 1, so there is nothing to ask.
    if (c.fighterlevel == 1) return;

    // Each level past the first earns 3 to 5 points, so at level 5 the user may enter 12 to 20.
    c.undeadminearned = 3 * (c.fighterlevel - 1);
    c.undeadmaxearned = 5 * (c.fighterlevel - 1);
    c.charpoints += ask.number(c.undeadminearned, c.undeadmaxearned, [&] {
        ask.clear();
        ask.write("Earned character points past first level: (", c.undeadminearned, '-', c.undeadmaxearned, ") ");
    });
}

// A menu of things to buy. A row with an empty text is not on offer.
int buy(const Character& c, std::string_view heading, int rows, auto rowtext, std::string_view prompt, Dialogue& ask) {
    // The result is the row number, which the callers use as an index or a code. Nothing is paid
    // here; each caller subtracts the price itself.
    const auto offered = [&](int n) { return !rowtext(n).empty(); };
    return insist(ask, {.low = 1, .high = rows, .accepts = offered}, [&] {
        ask.clear();
        ask.lines({heading, ""});
        for (int n = 1; n <= rows; ++n) {
            if (offered(n)) ask.line(rowtext(n));
        }
        ask.line();
        ask.write("You have ", c.charpoints, prompt);
    });
}

void buyhitdice(Character& c, Dialogue& ask) {
    const auto row = [](int n) { return concat(n, ". d", hitdice[n].sides, " [", hitdice[n].price, ']'); };
    const HitDie die = hitdice[buy(c, "Hit dice:", hitdice.size(), row, " points to spend.  Enter your choice: ", ask)];
    c.undeadhitdie = die.sides;
    c.charpoints -= die.price;
}

void buyattacks(Character& c, Dialogue& ask) {
    const auto row = [](int n) {
        const Attacks& group = attacks[codeof<classgroup>(n)];
        return concat(n, ". ", group.name, " [", group.price, ']');
    };
    c.undeadattacksas =
        codeof<classgroup>(buy(c, "Attacks As:", attacks.size(), row, " to spend.  Enter your choice: ", ask));
    c.charpoints -= attacks[c.undeadattacksas].price;
}

void buyarmorclass(Character& c, Dialogue& ask) {
    constexpr int rows = 11;
    const auto price = [](int n) { return 2 * (n - 1); };
    const auto row = [&](int n) {
        // An empty text withholds the row. With 25 points left, 15 can be spent, so the last row
        // on offer is row 8, armor class 3 for 14 points. Even the free first row needs the 10
        // points that are kept.
        return price(n) <= c.charpoints - keptforpowers ? concat(padded(n), ". ", rows - n, " [", price(n), ']') : "";
    };
    const int answer = buy(c, "Armor Class: ", rows, row, " points to spend.  Enter your choice: ", ask);
    // Rows count up while armor class counts down: row 1 is 10 for nothing, and row 11 is 0 for 20
    // points.
    c.undeadac = rows - answer;
    c.charpoints -= price(answer);
}

void buycombat(Character& c, Dialogue& ask) {
    buyhitdice(c, ask);
    buyattacks(c, ask);
    buyarmorclass(c, ask);
}

bool combatokay(const Character& c, Dialogue& ask) {
    return ask.confirmtyped([&] {
        showmenu(ask,
                 {concat(c.undeadhitdie, "-sided hit dice"),
                  concat("Attacks as ", attacks[c.undeadattacksas].summaryname), concat("Armor Class ", c.undeadac)},
                 "Okay? (Y/N) ");
    });
}

}  // namespace

void undeadtype(Character& c, Dialogue& ask) {
    // Has to be set before chooselevel, which adds the earned points to it.
    c.charpoints = startingpoints;
    choosekind(c, ask);
    chooselevel(c, ask);
    undeadhandicaps(c, ask);
    untilaccepted(c, ask, buycombat, combatokay);
}

}  // namespace stargen::stage1
