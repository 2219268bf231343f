/*
 * Settles which spheres a character gets and writes them into its flags. Krynn clerics and
 * Anchorites receive fixed sets, while everyone else buys from a numbered table. The shop keeps
 * its own count of points and its own set of held spheres, and the character takes them over only
 * after the sale has ended without going back. All three ways end in `grantspheres`, which drops
 * forbidden spheres and picks the flags that fit the mode.
 */
#include "stage2/priests/spheres.h"

#include "core/rules/levels.h"
#include "core/rules/spheres.h"
#include "core/screens/edge.h"
#include "core/screens/menu.h"
#include "stage2/priests/krynn_gods.h"
#include "stage2/priests/sphere_advice.h"
#include "stage2/priests/sphere_list.h"

namespace stargen::stage2 {
namespace {

using enum spherecode;

constexpr SphereSet elements{Air, Earth, Fire, Water};
constexpr SphereSet tomeofmagic{Chaos, Law, Numbers, Thought, Time, Travelers, War, Wards};

constexpr int anchoritecost = 70;
// The lowest price in `spherelist`. Selling stops below it, so a cheaper row would need a lower
// value here.
constexpr int cheapestsphere = 3;
// One past the last answer for a sphere: 28 spheres take 1 to 56, which makes this 57.
constexpr int done = 2 * spherelist.size() + 1;

SphereAccess anchoritespheres(aligncode alignment) {
    if (alignment == aligncode::TrueNeutral) {
        return {.major = {All, Charm, Divination, Guardian, Healing}, .minor = {Chaos, Law, Protection, Wards}};
    }
    // Lawful good gets Sun as the last minor sphere; the other alignments that come this far get
    // Weather.
    return {.major = {All, Charm, Divination, Healing, Law},
            .minor = {Guardian, Protection, Wards, alignment == aligncode::LawfulGood ? Sun : Weather}};
}

// The spheres that a faction or a homeland rules out.
SphereSet forbiddenspheres(const Character& c) {
    SphereSet spheres;
    if (c.faction == factioncode::Doomguard) spheres = {Creation, Healing};
    if (c.domain == domaincode::Kalidnay) spheres.add(Elemental);
    return spheres;
}

// The table of spheres for sale. Sphere i has the answers 2i - 1 for minor and 2i for major access.
class SphereShop {
public:
    // Forbidden spheres start out as held, so the shop treats them as closed. `grantspheres` must
    // filter them out again, or they would be given away.
    SphereShop(const Character& c, SphereMode mode, int points)
        : c_(c), forpriest_(mode == SphereMode::Priest), points_(points), held_{.major = forbiddenspheres(c)} {
        // Held from the start without a charge, and unlike the forbidden spheres granted at the
        // end.
        if (c.udpriestspells) held_.major.add(All);
    }

    // False if the player goes back.
    bool sell(Dialogue& ask) {
        const Question question{.low = 1,
                                .high = done,
                                .accepts = [this](int answer) { return forsale(answer); },
                                .exit = done,
                                .onback = c_.spendanything ? OnBack::Leave : OnBack::AskAgain,
                                .drawagain = DrawAgain::AfterQuestionMark};
        do {
            const auto answer = ask.choose(question, [&] { show(ask); });
            // No answer means going back and returns false; Done returns true and keeps what was
            // bought.
            if (!answer || answer == done) return answer.has_value();
            (ismajor(*answer) ? held_.major : held_.minor).add(sphereof(*answer).code);
            points_ -= costof(*answer);
        } while (points_ >= cheapestsphere);
        // Running too low for even the cheapest sphere counts as done.
        return true;
    }

    int points() const { return points_; }
    const SphereAccess& held() const { return held_; }

private:
    static bool ismajor(int answer) { return answer % 2 == 0; }
    // Both answers of a sphere lead to one row: 11 gives 12 / 2 and 12 gives 13 / 2, each 6, which
    // is Combat.
    static const ListedSphere& sphereof(int answer) { return spherelist[(answer + 1) / 2]; }
    static int costof(int answer) { return ismajor(answer) ? sphereof(answer).majorcost : sphereof(answer).minorcost; }

    bool isopen(spherecode sphere) const {
        if ((sphere == Chaos && !c_.ischaotic) || (sphere == Law && !c_.islawful)) return false;
        // Minor access closes a sphere as well, so it cannot be raised to major later in the
        // visit.
        return !held_.has(sphere) && (c_.usetomeofmagic || !tomeofmagic.has(sphere));
    }

    bool forsale(int answer) const {
        // Rangers and paladins are refused the even answers and pay the minor price for a whole
        // sphere.
        return isopen(sphereof(answer).code) && costof(answer) <= points_ && (forpriest_ || !ismajor(answer));
    }

    bool withinelemental(spherecode sphere) const { return elements.has(sphere) && held_.has(Elemental); }

    // Elemental and the single elements hide each other, though their numbers can still be typed.
    bool isshown(spherecode sphere) const {
        // Taking the held spheres away leaves fewer than four elements as soon as one is held, and
        // Elemental is then hidden.
        if (sphere == Elemental && elements - held_.major - held_.minor != elements) return false;
        return isopen(sphere) && !withinelemental(sphere);
    }

    std::optional<std::string_view> adviceon(const ListedSphere& sphere) const {
        // A sphere that is held, covered by Elemental or too dear even for minor access is not
        // worth a hint.
        if (held_.has(sphere.code) || withinelemental(sphere.code) || sphere.minorcost > points_) return std::nullopt;
        return sphereadvice(c_, sphere.code, points_);
    }

    void showrow(Screen& screen, int index) const {
        const ListedSphere& sphere = spherelist[index];
        const Columns names{.left = {1, 41}, .rows = 14, .top = 3};
        names.place(screen, index);
        const int row = screen.row();
        // The columns follow from where `place` put the cursor: a name at 1 has its prices at 14
        // and 26, one at 41 at 54 and 67.
        const int minorcolumn = screen.column() + 13;
        const int majorcolumn = screen.column() == 1 ? 26 : 67;

        if (adviceon(sphere)) screen.writeat(majorcolumn - 1, row, '*');
        if (!isshown(sphere.code)) return;
        // Placed again because writing the asterisk may have moved the cursor.
        names.place(screen, index);
        screen.write(sphere.name);
        for (const int answer : {2 * index - 1, 2 * index}) {
            // With 7 points left, Animal keeps its minor offer at 5 and loses the major one at 10.
            if (!forsale(answer)) continue;
            screen.writeat(ismajor(answer) ? majorcolumn : minorcolumn, row, padded(answer), ". [",
                           padded(costof(answer)), ']');
        }
    }

    // A sphere whose name does not fit on the row is left to the asterisks.
    void showadvice(Screen& screen) const {
        std::string list;
        for (const ListedSphere& sphere : spherelist) list += adviceon(sphere).value_or("");
        if (list.empty()) return;
        const bool affluent = forpriest_ && points_ > 15;
        const std::string advice = concat("* Consider choosing", affluent ? " major access to" : "", ": ", list);
        screen.moveto(1, 22);
        screen.write(itemsthatfit(advice, "; ", roomleft(screen)));
    }

    void show(Screen& screen) const {
        screen.clear();
        if (forpriest_) screen.line("               MINOR       MAJOR                      MINOR       MAJOR");
        for (int index = 1; index <= spherelist.size(); ++index) showrow(screen, index);
        screen.writeat(37, 18, "57. DONE.");
        if (forpriest_ && (c_.ranaltspells || c_.palaltspheres)) screen.writeat(1, 21, "For the cleric repertoire....");
        showadvice(screen);
        screen.writeat(1, 23, points_, " character points remain.  Enter your choice (57 exits): ");
    }

    // A reference, so the character must outlive the shop; its flags are read afresh for each
    // test.
    const Character& c_;
    const bool forpriest_;
    int points_;
    SphereAccess held_;
};

int budget(const Character& c, SphereMode mode) {
    // Tested before the ranger's flag, so a character with both gets 20 points.
    if (mode == SphereMode::RangerOrPaladin && c.palaltspheres) return 20;
    if (mode == SphereMode::RangerOrPaladin && c.ranaltspells) return 10;
    return c.charpoints;
}

void grantspheres(Character& c, SphereMode mode, const SphereAccess& access) {
    for (const spherecode sphere : every<spherecode>) {
        if (!access.has(sphere) || forbiddenspheres(c).has(sphere)) continue;
        const SphereFlags& flags = sphereflags[sphere];
        if (mode == SphereMode::RangerOrPaladin) {
            c.*flags.ranger = true;
        } else {
            c.*flags.priest = true;
            // Or-ed in, so that major access kept from an earlier class is not lowered by a minor
            // purchase now.
            c.*flags.priestmajor |= access.major.has(sphere);
        }
    }
}

void buyspheres(Character& c, Dialogue& ask, SphereMode mode) {
    SphereShop shop(c, mode, budget(c, mode));
    // Going back leaves before any points are charged or spheres granted.
    if (!shop.sell(ask)) return;
    if (mode == SphereMode::RangerOrPaladin) {
        clearrangerspheres(c);
    } else {
        // What an earlier class of a career has paid for stays.
        if (!isdualclassed(c)) clearpriestspheres(c);
        // Charged in priest mode alone, since the other mode spends from a separate budget.
        c.charpoints = shop.points();
    }
    grantspheres(c, mode, shop.held());
}

}  // namespace

// The Krynn test comes first, so a Krynn cleric never pays the Anchorite's price.
void choosespheres(Character& c, Dialogue& ask, SphereMode mode) {
    clearsphereaccess(c);
    if (c.krynncleric) {
        grantspheres(c, mode, krynnspheres(c));
    } else if (c.charclass == classcode::Anchorite) {
        if (mode == SphereMode::Priest) c.charpoints -= anchoritecost;
        grantspheres(c, mode, anchoritespheres(c.alignment));
    } else {
        buyspheres(c, ask, mode);
    }
}

}  // namespace stargen::stage2
