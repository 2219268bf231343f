/*
 * Runs the menus where character points change hands: specials and traits cost them, restrictions
 * earn them. Each menu builds its price list once on entry, so the numbers hold for the whole
 * visit, while the tests for what can be taken look at the current state each time. A choice takes
 * effect on the character at once, and going back undoes nothing here, which is why the caller
 * needs its own copy. Bars between rivals last for one visit.
 */
#include "stage2/specials/choosers.h"

#include "core/screens/edge.h"
#include "stage2/specials/price_list.h"

namespace stargen::stage2 {
namespace {

using enum specialcode;

void showpointsleft(const Character& c, Screen& screen, int done, bool maystop) {
    screen.writeat(1, promptrow, c.charpoints, " points remain.  ");
    screen.write(c.beginner ? "Choose whatever you like" : "Enter your choice");
    if (maystop) screen.write(" (\"", done, "\" when done)");
    screen.write(": ");
}

// Looks at the character as it stands now, so rows can appear in mid-visit: once
// `rangerpriestspells` is set, the four ranger rows come into view.
bool lacksprerequisite(const Character& c, specialcode special) {
    switch (special) {
        case RangerAlternateSpells:
        case RangerHighSpellPower:
        case RangerSpellsStart4:
        case RangerSpellsStart6: return !c.rangerpriestspells;
        case PsionicDefenseBonus:
        case PsionicDefenseModesEarly: return !c.psidefensemodes;
        // Either kind of contact attack is enough; the bonus is hidden only when both are missing.
        case PsionicAttackBonus: return !c.contactattackmodes && !c.contactattacksplus;
        case KnowMoreAttackModes:
        case KnowMoreDefenseModes:
        case PsionicAttackOfChoice:
        case PsionicDefenseOfChoice: return !hasspecial(c, Contact);
        default: return false;
    }
}

// One visit to the menu of racial or class abilities.
class SpecialsShop {
public:
    // `list_` is built from `c`, so `c` has to stay declared before it.
    SpecialsShop(Character& buyer, Dialogue& dialogue, Purchase& purchase)
        : c(buyer),
          ask(dialogue),
          purchase_(purchase),
          list_(c, offerspecials(c, purchase.as),
                [&](specialcode special) { return specialname(c, special, purchase.as); }) {}

    void run() {
        if (list_.empty()) return saynothingnew();
        while (c.charpoints > 0) {
            const auto choice = ask.choose(list_.question(c, [this](int n) { return accepts(n); }), [this] { show(); });
            if (ask.goback) return;
            if (choice == list_.done()) break;
            // An empty choice without `goback` buys nothing and asks again.
            if (choice) buy(list_[*choice]);
        }
        ask.clear();
    }

private:
    using Row = PriceList<specialcode>::Row;

    bool racial() const { return purchase_.as == Bought::WithRace; }
    // By the book a racial ability is sold once, even if it has steps.
    bool repeats(specialcode special) const { return hassteps(special) && (!racial() || c.spendanything); }

    bool canbuy(const Row& row) const {
        if (row.points > c.charpoints || barred_.has(row.item)) return false;
        // An ability with steps stays on sale until its steps run out, any other until it is
        // bought.
        return repeats(row.item) ? hasnextstep(c, row.item) : !bought_.has(row.item);
    }

    // A row that waits for its prerequisite is only hidden: its number still buys it.
    bool shown(const Row& row) const { return canbuy(row) && !lacksprerequisite(c, row.item); }

    // By the book, most of the points must be spent before the screen is left.
    bool mustspendmore() const {
        if (c.spendanything || c.charclass == classcode::Undead) return false;
        // With no row left to show, the player could not spend more and must be let go.
        if (!list_.any([this](const Row& row) { return shown(row); })) return false;
        // The screen holds a player with 71 class points and lets one with 70 leave.
        if (!racial()) return c.charpoints > 70;
        // Disadvantages raise what may be kept: if they add up to 10, the limit is 15 and the
        // player is held at 16.
        return c.race != racecode::Human && c.charpoints > 5 + c.disadvpoints + c.wizarddisadv + c.priestdisadv;
    }

    // Anyone with an NPC grade may leave at any time, whatever is unspent.
    bool maystop() const { return c.npcgrade != gradecode::NoGrade || !mustspendmore(); }

    // A "?" never buys the same thing twice.
    bool accepts(int number) const {
        if (number == list_.done()) return maystop();
        // `workline` tells a "?" from a typed number, and only a typed one can buy a further step
        // of the same special.
        return canbuy(list_[number]) && !(ask.workline == "?" && bought_.has(list_[number].item));
    }

    std::string label(const Row& row) const { return shown(row) ? std::string(list_.fitted(row.name)) : ""; }

    // What the next purchase of a repeatable row brings.
    std::string nextof(const Row& row) const {
        if (!repeats(row.item)) return "";
        return concat(row.item == SavingThrowBonus ? "+" : "", nextstep(c, row.item));
    }

    void show() const {
        ask.clear();
        list_.show(
            ask, [this](const Row& row) { return label(row); }, [this](const Row& row) { return nextof(row); });
        if (!mustspendmore()) list_.showdone(ask, ".  Done");
        showpointsleft(c, ask, list_.done(), maystop());
    }

    void buy(const Row& row) {
        c.charpoints -= row.points;
        if (racial()) {
            // What would not pay for the same again is forfeit.
            const int left = purchase_.racepoints - row.points;
            // From 12 race points, a price of 5 leaves 7, which would pay again and stays. A price
            // of 10 leaves 2, which becomes 0.
            purchase_.racepoints = left < row.points ? 0 : left;
        }
        pickspecial(c, purchase_, row.item);
        takestep(c, row.item);
        bought_.add(row.item);
        // The bars add up over the visit. `barredby` leaves out the item itself, so an ability
        // with steps can be bought again.
        barred_ = barred_ | barredby(row.item);
    }

    void saynothingnew() const {
        ask.clear();
        ask.write("No new specials available right now... Press \"Enter\": ");
        ask.readline();
    }

    Character& c;
    Dialogue& ask;
    Purchase& purchase_;
    const PriceList<specialcode> list_;
    // Both start empty with each shop, so a later visit knows nothing of earlier choices except
    // through the character.
    SpecialSet bought_, barred_;
};

void goodchoicelegend(const Character& c, Screen& screen) {
    if (c.kit != kitnum::NoKit) screen.writeat(1, 20, "* = Good choice for ", kitnames[c.kit]);
}

}  // namespace

void buyspecials(Character& c, Dialogue& ask, Purchase& purchase) {
    if (c.charpoints >= 5) SpecialsShop(c, ask, purchase).run();
}

void buytraits(Character& c, Dialogue& ask) {
    if (c.charpoints < 3) return;
    const PriceList<traitcode> list(c, offertraits(c), traitname);
    const auto canbuy = [&](const Offer<traitcode>& row) {
        return row.points <= c.charpoints && !hastrait(c, row.item);
    };
    const auto show = [&] {
        ask.clear();
        list.show(ask, [&](const auto& row) {
            return canbuy(row) ? concat(suitskit(c, row.item) ? '*' : ' ', row.name) : "";
        });
        list.showdone(ask, ".  Done");
        goodchoicelegend(c, ask);
        showpointsleft(c, ask, list.done(), true);
    };
    // Built once, but its test refers to `c` and `list`, so each answer is judged by the points
    // and traits of that moment.
    const Question question = list.question(c, [&](int n) { return n == list.done() || canbuy(list[n]); });

    // Entry takes 3 points and a further round takes 4, so a character who arrives with 3 gets a
    // single choice.
    do {
        const auto choice = ask.choose(question, show);
        if (!choice) return;
        if (choice == list.done()) break;
        c.charpoints -= list[*choice].points;
        applytrait(c, list[*choice].item);
    } while (c.charpoints >= 4);
    ask.clear();
}

void choosehandicaps(Character& c, Dialogue& ask, Purchase& purchase) {
    if (c.charclass == classcode::NonAdventurer) return;
    const PriceList<handicapcode> list(c, offerrestrictions(c), restrictionname);
    // Hides rows and refuses their numbers, because both `show` and the question refer to this
    // set.
    RestrictionSet closed;
    const auto show = [&] {
        ask.clear();
        list.show(ask, [&](const auto& row) { return std::string(closed.has(row.item) ? "" : row.name); });
        list.showdone(ask, ". Done!");
        ask.writeat(1, promptrow, c.charpoints, " points so far.  These EARN points.  Enter your choice: ");
    };
    const Question question = list.question(c, [&](int n) { return n == list.done() || !closed.has(list[n].item); });

    // No count of points ends this loop, since choices add to them; it runs until Done or going
    // back.
    for (;;) {
        const auto choice = ask.choose(question, show);
        if (!choice) return;
        if (choice == list.done()) break;
        const auto& row = list[*choice];
        c.charpoints += row.points;
        pickhandicap(c, purchase, row.item);
        // `barredby` does not name the item itself, so it is added here to keep it from earning
        // twice. ChainMailOnly closes its own row and the three other armour limits of its group.
        closed = closed | barredby(row.item) | RestrictionSet{row.item};
    }
    ask.clear();
}

}  // namespace stargen::stage2
