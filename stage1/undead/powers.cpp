/*
 * Runs the purchase of powers and the choices that follow from it. Buying and confirming are
 * paired through untilaccepted, and only then are the class name, the ability scores, the wizard's
 * schools and the flight slots settled. All purchases draw on charpoints, so schools are paid from
 * what the powers leave over. The member undeadpowerflag is true while a standard kind still owes
 * its first, signature purchase.
 */
#include "stage1/undead/powers.h"

#include "core/screens/menu.h"
#include "stage1/prompts.h"
#include "stage1/scores/scores.h"
#include "stage1/undead/power_table.h"

namespace stargen::stage1 {
namespace {

// The lowest price in the power table, and also the price of each school after the first. Below it
// the buying loop has nothing left to sell.
constexpr int cheapest = 5;
// DONE takes the number after the last power, so it moves along if the enumeration grows.
constexpr int done = number(powercode::WizardSpells) + 1;

struct School {
    std::string_view row;
    Flag flag;
};

constexpr Array<School, 1, 8> schools{
    {"1. Abjuration", &Character::abjurationschool},   {"2. Alteration (Transmutation)", &Character::alterationschool},
    {"3. Conjuration", &Character::conjurationschool}, {"4. Divination", &Character::divinationschool},
    {"5. Enchantment", &Character::enchantmentschool}, {"6. Illusion", &Character::illusionschool},
    {"7. Invocation", &Character::invocationschool},   {"8. Necromancy", &Character::necromancyschool},
};

// Rebuilt for each question, because every purchase changes the points and may open or close other
// powers.
PowerSet powersoffered(const Character& c) {
    const PowerSet signature = signaturepowers(c);
    PowerSet offered;
    for (const powercode power : every<powercode>) {
        if (canbuy(c, power) && (!c.undeadpowerflag || signature.has(power))) offered.add(power);
    }
    return offered;
}

// A standard kind may not leave without a signature power, unless it can buy none.
std::optional<powercode> askpower(const Character& c, Dialogue& ask) {
    const PowerSet powers = powersoffered(c);
    const auto offered = [&](int n) {
        // The test for DONE must come first, as its number is not a powercode.
        return n == done ? !c.undeadpowerflag || powers.empty() : powers.has(codeof<powercode>(n));
    };
    const int answer = insist(ask, {.low = 1, .high = done, .accepts = offered}, [&] {
        ask.clear();
        Columns::balanced({1, 26, 53}, done).show(ask, done, [&](int n) {
            // An empty entry keeps its place, so a power has the same number however many are on
            // offer.
            if (!offered(n)) return std::string();
            return concat(padded(n), ". ", n == done ? "DONE" : menutext(c, codeof<powercode>(n)));
        });
        ask.writeat(1, 23, c.charpoints, " points remain.  You can save some for later.");
        ask.writeat(1, 25, enterchoice);
    });
    return answer == done ? std::nullopt : std::optional(codeof<powercode>(answer));
}

void buypowers(Character& c, Dialogue& ask) {
    // An incorporeal undead starts with the first rank free. The menu then offers +2, and two more
    // ranks can be bought before the limit of 3.
    c.udhitbyweapon = c.isincorporeal ? 1 : 0;
    c.undeadpowerflag = !signaturepowers(c).empty();
    while (c.charpoints >= cheapest) {
        const auto power = askpower(c, ask);
        if (!power) return;
        buypower(c, *power);
        // After the first purchase the whole menu opens, and DONE with it.
        c.undeadpowerflag = false;
    }
}

// A long summary goes on in a second column, so that the question stays within 24 rows.
bool powersokay(const Character& c, Dialogue& ask) {
    const std::vector<std::string> lines = powersummary(c);
    const auto count = static_cast<int>(lines.size());
    const Columns columns{{1, 43}, 22};
    return ask.confirmtyped([&] {
        ask.clear();
        columns.show(ask, count, [&](int n) { return lines[n - 1]; });
        // Five powers put the question on row 7; 22 or more put it on row 24.
        ask.writeat(1, std::min(count, columns.rows) + 2, "Is this okay? (Y/N) ");
    });
}

// Each call adds to the front of the name, so it must run once only, after the purchases are
// accepted.
void namecalling(Character& c) {
    auto& name = c.classname[classcode::Undead];
    if (c.udpsionicist) name = concat("Psionic ", name);
    if (c.udwizardspells) name = concat("Wizard-", name);
    if (c.udpriestspells) name = concat("Priest-", name);
}

// The first round costs nothing and is open even with 0 points. With 12 points an undead gets the
// free school, then two at five points each, and the loop ends with 2 left.
void buyschools(Character& c, Dialogue& ask) {
    // Zero is tested first because the schools are numbered from 1.
    const auto offered = [&](int n) { return n == 0 || !(c.*schools[n].flag); };
    for (int price = 0; c.charpoints >= price; price = cheapest) {
        const int answer = insist(ask, {.low = 0, .high = schools.size(), .accepts = offered}, [&] {
            ask.clear();
            ask.line(price == 0 ? "Your first school of magic is free!" : "Additional schools are five points each.");
            for (const School& school : schools) {
                if (!(c.*school.flag)) ask.line(school.row);
            }
            ask.line();
            ask.write(c.charpoints, " points remain.  Enter your choice (0 exits): ");
        });
        if (answer == 0) return;
        c.*schools[answer].flag = true;
        c.charpoints -= price;
    }
}

// Of its flight slots an undead gives one to five to speed, and up to four to manoeuvrability.
int askmaneuverability(int slots, Dialogue& ask) {
    // Up to two slots all go to speed. Six slots give a choice of 1 to 4; nine give 4 to 4, which
    // is returned without asking.
    if (slots <= 2) return 0;
    const int low = std::max(slots - 5, 0);
    const int high = std::min(slots - 1, 4);
    if (low == high) return high;
    return ask.number(low, high, [&] {
        ask.clear();
        ask.line("How many of your ", slots, " flight slots will you devote");
        ask.write("  to maneuverability rather than speed? (", low, '-', high, "): ");
    });
}

}  // namespace

void undeadpowers(Character& c, Dialogue& ask) {
    untilaccepted(c, ask, buypowers, powersokay);

    namecalling(c);
    // Must follow the buying, since canbuy adds each bonus to its score when it tests the limit of
    // 20.
    addscores(c, {c.undeadstrbonus, c.undeaddexbonus, c.undeadconbonus, c.undeadintbonus, c.undeadwisbonus,
                  c.undeadchabonus});
    if (c.udwizardspells) buyschools(c, ask);
    // Here udflightspeed still holds all the slots, and udflightclass records how many of them go
    // to manoeuvrability.
    c.udflightclass = askmaneuverability(c.udflightspeed, ask);
}

}  // namespace stargen::stage1
