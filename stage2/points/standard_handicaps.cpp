/*
 * Lets the user spend the disadvantage points on named handicaps. What is offered depends on the
 * points left, on the handicaps already taken and on groups that close for a class or an area of
 * concern. Each pick changes the offers, so the menu is worked out afresh every time, and the
 * finished list is confirmed before it stands. `extradisadv` is the running budget and holds the
 * rest at the end.
 */
#include "stage2/points/standard_handicaps.h"

#include "core/rules/concerns.h"
#include "core/rules/handicaps.h"
#include "core/screens/edge.h"
#include "core/screens/menu.h"
#include "stage2/header.h"
#include "stage2/restart.h"

namespace stargen::stage2 {
namespace {

using enum disadvantagecode;
using Area = focuscode;

constexpr int cheapesthandicap = 3;

// Of each group a character may have one handicap, and none when it does not fit the class or the sect.
struct HandicapGroup {
    // The handicaps that exclude each other. A group with a single member is there just for its
    // unfit concerns.
    DisadvantageSet members;
    FocusSet unfitconcerns;
    Condition unfitclass = WHEN(false);
};

// A severe handicap bars the moderate one of its group and the other way round. Handicaps in no
// group are limited by price alone and can be taken once.
constexpr HandicapGroup groups[] = {
    {{ModerateAllergies, SevereAllergies}},
    {{ModerateClumsy, SevereClumsy}},
    {{ModerateCowardice, SevereCowardice}},
    {{ModerateCrowdsPhobia, SevereCrowdsPhobia}, {Area::Cities}},
    {{ModerateDarknessPhobia, SevereDarknessPhobia}, {Area::Moon, Area::Darkness, Area::Stars, Area::Theft}},
    {{ModerateEnclosedSpacesPhobia, SevereEnclosedSpacesPhobia}, {Area::Earth, Area::Theft}},
    {{ModerateHeightsPhobia, SevereHeightsPhobia}, {Area::Sky, Area::Wind, Area::Stars, Area::Sun, Area::Moon}},
    {{ModerateMagicPhobia, SevereMagicPhobia},
     {},
     WHEN(c.ispriest || c.iswizard || c.ispaladin || c.isranger || c.bardwizardspells)},
    {{ModerateMonsterPhobia, SevereMonsterPhobia}},
    {{ModerateSnakesPhobia, SevereSnakesPhobia}},
    {{ModerateSpidersPhobia, SevereSpidersPhobia}},
    {{ModerateUndeadPhobia, SevereUndeadPhobia}, {Area::Death}},
    {{ModerateWaterPhobia, SevereWaterPhobia}, {Area::Oceans, Area::FreshWater, Area::Nature, Area::Wilderness}},
    {{TongueTied}, {Area::Communication}},
    {{Unlucky}, {Area::Luck}},
};

bool isclosed(const Character& c, const HandicapGroup& group) {
    const auto taken = [&](disadvantagecode handicap) { return c.handicap[handicap] && group.members.has(handicap); };
    return group.unfitclass(c) || hasconcern(c, group.unfitconcerns) ||
           std::ranges::any_of(every<disadvantagecode>, taken);
}

bool isoffered(const Character& c, disadvantagecode handicap) {
    const auto bars = [&](const HandicapGroup& group) { return group.members.has(handicap) && isclosed(c, group); };
    // The first test matters for handicaps outside the groups; inside one, the taken handicap has
    // closed the group already.
    return !c.handicap[handicap] && handicapcost(c, handicap) <= c.extradisadv && std::ranges::none_of(groups, bars);
}

int cheapestoffer(const Character& c) {
    // Offers never cost more than the points left, so this is a fitting upper bound. It is also
    // the result when nothing is offered.
    int cheapest = c.extradisadv;
    for (const disadvantagecode handicap : every<disadvantagecode>) {
        if (isoffered(c, handicap)) cheapest = std::min(cheapest, handicapcost(c, handicap));
    }
    return cheapest;
}

void showmenu(const Character& c, Screen& screen) {
    screen.clear();
    screen.line("You have ", c.extradisadv, " point", c.extradisadv > 1 ? "s" : "",
                " worth of personal disadvantages.  Referees and");
    screen.lines({"  players will want to individualize these.  These are \"standard\":", " 0. DONE"});
    Columns{.left = {1, 37}, .rows = 19, .top = 4}.show(screen, handicaptable.size(), [&](int row) {
        const auto handicap = codeof<disadvantagecode>(row);
        // An entry that is not offered is left empty and the others keep their numbers, because
        // the number typed is turned straight into a code.
        if (!isoffered(c, handicap)) return std::string();
        return concat(padded(row), ". ", handicaptable[handicap].name, " [", handicapcost(c, handicap), ']');
    });
    screen.writeat(1, promptrow, "Enter your choice (\"0\" exits any time): ");
}

void pickhandicaps(Character& c, Dialogue& ask) {
    // Each try starts with the full budget again.
    c.extradisadv = c.disadvpoints;
    for (;;) {
        showmenu(c, ask);
        ask.getnumber(0, handicaptable.size());
        if (!ask.gotnumber) continue;
        ask.write("NUMBERGOT=", ask.numbergot);
        if (ask.numbergot == 0) return;
        if (!between(ask.numbergot, 1, handicaptable.size())) continue;

        const auto handicap = codeof<disadvantagecode>(ask.numbergot);
        if (!isoffered(c, handicap)) continue;
        // Taken before the pick is marked, while that handicap still counts as an offer. The menu
        // closes when the rest is no more than this price: with 8 points and a cheapest offer of
        // 3, a pick for 6 leaves 2 and ends it.
        const int cheapest = cheapestoffer(c);
        c.handicap[handicap] = true;
        c.extradisadv -= handicapcost(c, handicap);
        if (cheapest >= c.extradisadv) return;
    }
}

bool confirmhandicaps(const Character& c, Dialogue& ask) {
    ask.clear();
    shortheader(c, ask);
    ask.line("-- Standard Handicaps --");
    for (const disadvantagecode handicap : every<disadvantagecode>) {
        if (c.handicap[handicap]) ask.line("  ", handicaptable[handicap].name);
    }
    ask.line();
    ask.write("Okay? (Y/N) ");
    // Any reply other than a no accepts the list.
    return ask.typedyesno() != Reply::No;
}

}  // namespace

void standardhandicaps(Character& c, Dialogue& ask) {
    // Below the cheapest price there is nothing to buy. An earlier handicap also ends it here,
    // before `extradisadv` is touched.
    if (c.disadvpoints < cheapesthandicap || std::ranges::any_of(c.handicap, std::identity{})) return;
    untilaccepted(c, [&] {
        pickhandicaps(c, ask);
        return confirmhandicaps(c, ask);
    });
}

}  // namespace stargen::stage2
