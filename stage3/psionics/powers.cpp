/*
 * Builds the menu of powers that a psionicist may take at one level, lets the user pick, and
 * records the pick. An offered power has to pass the tests for open disciplines, campaign, earlier
 * choices and its own requirements. A pick goes both to the character and to the chooser's own
 * tallies and names, which later menus depend on. One chooser must therefore serve all levels of a
 * character, in rising order.
 */
#include "stage3/psionics/powers.h"

#include <algorithm>

#include "core/rules/psionics.h"
#include "stage3/psionics/power_menus.h"

namespace stargen::stage3 {
namespace {

disciplinecode primaryof(const Character& c) { return c.psidisciplines[1]; }

bool incampaign(const Character& c, const PowerEntry& entry) {
    // A text with "DK" or "WW" in it is offered only if the matching switch of the character is
    // on.
    return !entry.withdrawn && (c.dragonkingspsionics || !contains(entry.text, "DK")) &&
           (c.willandwaypsionics || !contains(entry.text, "WW"));
}

bool knowsattack(const Character& c, attackmodecode mode, int level) {
    const SlotLevels levels = psionicthresholds(c).attacklevels;
    for (int slot = 1; slot <= psionicslots; ++slot) {
        // Knowing a mode depends on the level of the slot that holds it. A mode from a slot for a
        // later level does not count yet, even if it has already been chosen.
        if (c.attackmodes[slot] == mode && levels[slot] <= level) return true;
    }
    return false;
}

// Research may be taken once at each level, and any other power once in all.
bool untaken(const Character& c, const Power& power, int level) {
    // Research is looked up by level, so taking it at one level leaves it open at the next. For
    // other powers a level of 0 means not gained.
    if (power.entry->isresearch()) return researchedat(c, power.kind, level) == disciplinecode::NoDiscipline;
    return gainedat(c, power) == 0;
}

}  // namespace

// No discipline may draw level with the primary one, and each of its sciences rests on two devotions.
CodeSet<disciplinecode> PowerChooser::opendisciplines(PowerKind kind, int level) const {
    const SlotLevels levels = psionicthresholds(c_).disciplinelevels;
    const auto& counts = kind == PowerKind::Science ? sciencesperdisc_ : devotionsperdisc_;
    CodeSet<disciplinecode> open{primaryof(c_)};
    // The loop ends at the first slot that comes later than this level, which relies on the slot
    // levels never falling.
    for (int slot = 2; slot <= psionicslots && levels[slot] <= level; ++slot) {
        const disciplinecode other = c_.psidisciplines[slot];
        // With 3 powers in the primary discipline, another with 2 is closed until the primary has
        // a fourth.
        if (other == disciplinecode::NoDiscipline || counts[other] + 1 == counts[primaryof(c_)]) continue;
        // A second science needs 4 devotions in the same discipline, as 3 / 2 rounds down to 1.
        // Without any devotions a discipline other than the primary offers no science.
        if (kind == PowerKind::Devotion || counts[other] + 1 <= devotionsperdisc_[other] / 2) open.add(other);
    }
    return open;
}

bool PowerChooser::qualifies(const Power& power, int level) const {
    const PowerEntry& entry = *power.entry;
    if (level < entry.level || !entry.alignments.has(c_.alignment)) return false;
    if (entry.primaryonly && power.discipline != primaryof(c_)) return false;
    if (entry.attackmode != attackmodecode::NoAttackMode && !knowsattack(c_, entry.attackmode, level)) return false;
    // Empty names are unused places in the list and count as met. The others must have been chosen
    // through this chooser.
    return std::ranges::all_of(entry.needs,
                               [&](std::string_view name) { return name.empty() || held_.contains(name); });
}

Menu<Power> PowerChooser::buildmenu(PowerKind kind, int level) const {
    const CodeSet<disciplinecode> open = opendisciplines(kind, level);
    const auto offered = [&](const Power& power) {
        const disciplinecode also = power.entry->alsoopen;
        // A power that also names a second discipline needs both of them open.
        return open.has(power.discipline) && (also == disciplinecode::NoDiscipline || open.has(also)) &&
               incampaign(c_, *power.entry) && untaken(c_, power, level) && qualifies(power, level);
    };
    Menu<Power> menu = alphabeticalmenu(powersof(kind), offered, [](const Power& power) { return power.entry->text; });
    // Research stands in when nothing qualifies, so the menu has an entry and the range from 1 to
    // its size is not empty.
    if (menu.empty()) menu.add(researchpower(kind, primaryof(c_)));
    return menu;
}

void PowerChooser::choose(PowerKind kind, int level) {
    const bool science = kind == PowerKind::Science;
    const Menu<Power> menu = buildmenu(kind, level);
    const auto answer = ask_.choose({.low = 1, .high = menu.size()},
                                    [&] { (science ? showsciencemenu : showdevotionmenu)(ask_, menu, level); });
    if (!answer) return;

    const Power& power = menu[*answer];
    gainpower(c_, power, level);
    // The set holds views and not copies, so the names must outlive the chooser.
    held_.insert(power.entry->name());
    ++(science ? sciencesperdisc_ : devotionsperdisc_)[power.discipline];
}

}  // namespace stargen::stage3
