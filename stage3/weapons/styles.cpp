/*
 * Sells armor and shield proficiency and the fighting styles, taking each price from the
 * character's points at once. The order in fightingstyles therefore decides what can still be
 * afforded: the style forced on a sharpshooter comes first, then armor, then the shield, and the
 * menu of styles gets what is left. The WeaponPurchase is read just for the missile points still
 * owed.
 */
#include "stage3/weapons/styles.h"

#include <algorithm>

#include "core/rules/class_flags.h"

namespace stargen::stage3 {
namespace {

using enum stylecode;

// These classes skip the questions about armor and shield and go on to the styles.
constexpr ClassSet singleclasswizards =
    specialistwizards | ClassSet{classcode::Magician, classcode::Chronomancer, classcode::Arcanist};

using enum racecode;
// For these races no class or wizard flag opens the armor question.
constexpr RaceSet unarmoredraces{Alaghi, ThriKreen, Firbolg};
constexpr RaceSet unmountedraces{Alaghi, Centaur, Minotaur, Ogre, ThriKreen, Wemic, Bariaur, Shedu, Voadkyn};

bool isnimble(const Character& c) { return c.iswarrior || c.isrogue || c.hasbasethaco; }

struct StyleOffer {
    Condition open;
    // Comes on top of baseprice; a row that leaves it out charges nothing extra.
    int surcharge;
    std::optional<stylecode> rival;  // only one of the two can be learned
};

// The rows carry no key, so they must stand in the order of stylecode. A pair of rivals is entered
// in both rows, because isoffered looks at the row of the style in question alone.
constexpr ByCode<stylecode, StyleOffer> styleoffers{
    {.open = WHEN(true), .rival = OneHandStyle2},
    {.open = WHEN(true), .surcharge = 2, .rival = StyleBonus1},
    {.open = WHEN(!c.noshield && (c.iswarrior || c.ispriest || c.hasbasethaco))},
    {.open = WHEN(c.iswarrior || c.ispriest || c.iswizard || c.hasbasethaco)},
    {.open = isnimble, .surcharge = 1, .rival = TwoWeaponStyle2},
    {.open = isnimble, .surcharge = 3, .rival = TwoWeaponStyle},
    {.open = WHEN(isnimble(c) && !c.nomissiles)},
    {.open = WHEN(isnimble(c) && !unmountedraces.has(c.race))},
    {.open = WHEN(true)},
    {.open = WHEN(true)},
};

int baseprice(const Character& c) { return c.iswarrior ? 2 : 3; }

int styleprice(const Character& c, stylecode style) {
    // The waiver covers TwoWeaponStyle but not TwoWeaponStyle2. For TwoWeaponStyle a rogue who is
    // no warrior pays 3 + 1 = 4, and a ranger the base price.
    return baseprice(c) + (style == TwoWeaponStyle && c.isranger ? 0 : styleoffers[style].surcharge);
}

// Serves both the drawing of the menu and the check of the answer, so a style that is not shown
// cannot be chosen.
bool isoffered(const Character& c, stylecode style) {
    const StyleOffer& offer = styleoffers[style];
    if (c.fightingstyle[style] || (offer.rival && c.fightingstyle[*offer.rival])) return false;
    return offer.open(c) && styleprice(c, style) <= c.charpoints;
}

// The style that a sharpshooter who still owes points cannot refuse.
void compulsorymissilestyle(Character& c, Dialogue& ask) {
    ask.clear();
    ask.lines({"You have also just purchased Missile Fighting Style.", "  Press \"Enter\" to continue..."});
    ask.readline();
    c.fightingstyle[MissileStyle] = true;
    // Takes what there is if the price is too high, so the points stop at 0: with 1 point left and
    // a price of 2, it takes 1.
    c.charpoints -= std::min<int>(baseprice(c), c.charpoints);
}

// Offers a proficiency that can be paid for, and takes the price if it is wanted.
bool sellproficiency(Character& c, Dialogue& ask, std::string_view offer, int price, std::string_view warning) {
    // Without enough points the question is skipped and the proficiency counts as refused.
    const bool sold = price <= c.charpoints && ask.confirm([&] {
        ask.clear();
        ask.line("You have ", c.charpoints, " character points remaining.");
        if (!warning.empty()) ask.lines({warning, ""});
        // The text in `offer` has to end inside an open bracket, as in "(costs ", which this line
        // closes after the price.
        ask.write(offer, price, " character points)? (Y/N) ");
    });
    if (sold) c.charpoints -= price;
    return sold;
}

void armorproficiency(Character& c, Dialogue& ask) {
    const bool armoredwizard = c.armoredwizardpadded || c.armoredwizardleather || c.armoredwizardany;
    const bool barred =
        c.classnoarmor || c.sectnoarmor || c.racenoarmor || c.noarmor || c.weaknoarmor || c.acimprovement;
    // An armoredwizard flag or the dual class lifts the general bars, but not the one on race.
    // Returning here leaves armorprof as it was.
    if (unarmoredraces.has(c.race) || (barred && !armoredwizard && c.charclass != classcode::DualClass)) return;
    c.armorprof =
        sellproficiency(c, ask, "Do you want the armor proficiency (costs ", baseprice(c),
                        c.iswizard && !armoredwizard ? "You will not cast magician spells while wearing armor." : "");
}

void shieldproficiency(Character& c, Dialogue& ask) {
    const bool barred = c.noshield || c.sectnoshield || c.weaknoshield || c.weaponnoshield;
    // The wizard flags that open armor do not count here; the dual class alone overrides a bar.
    if (barred && c.charclass != classcode::DualClass) return;
    c.shieldprof = sellproficiency(c, ask, "Do you want the shield proficiency (costs ", c.iswarrior ? 2 : 6,
                                   c.iswizard ? "You will not cast magician spells while carrying a shield." : "");
}

void showstyles(const Character& c, Screen& screen) {
    screen.clear();
    for (const stylecode style : every<stylecode>) {
        if (isoffered(c, style))
            screen.write(padded(number(style)), ". ", stylename[style], " [", styleprice(c, style), "]");
        // Ends the row for a style that is not offered too, so each style keeps its place on the
        // screen.
        screen.line();
    }
    screen.line();
    screen.write("Enter your choice (\"0\" to exit): ");
}

// Only a warrior may learn more than one.
void stylemenu(Character& c, Dialogue& ask) {
    const Question question{.low = 0,
                            .high = stylename.size(),
                            .accepts = [&](int n) { return isoffered(c, codeof<stylecode>(n)); },
                            .exit = 0,
                            .drawagain = DrawAgain::Always};
    // The condition at the end asks for another round when the points cover at least the base
    // price, the least that a style can cost.
    do {
        // No answer is treated like 0.
        const int answer = ask.choose(question, [&] { showstyles(c, ask); }).value_or(0);
        // Cleared so that an "x" given here ends the menu and does not look to the callers like a
        // wish to leave the phase.
        ask.goback = false;
        if (answer == 0) return;
        const auto style = codeof<stylecode>(answer);
        c.charpoints -= styleprice(c, style);
        c.fightingstyle[style] = true;
    } while (c.iswarrior && c.charpoints >= baseprice(c) &&
             ask.confirm([&] { ask.write("Another fighting style? (Y/N) "); }));
}

}  // namespace

void fightingstyles(Character& c, Dialogue& ask, const WeaponPurchase& purchase) {
    // Must come before the other sales, which could use up the points for it. The style then
    // counts as known, and the menu does not offer it again.
    if (missilepointsowed(c, purchase) > 0) compulsorymissilestyle(c, ask);
    if (!singleclasswizards.has(c.charclass)) {
        armorproficiency(c, ask);
        shieldproficiency(c, ask);
    }
    if (c.charpoints >= baseprice(c)) stylemenu(c, ask);
}

}  // namespace stargen::stage3
