/*
 * Plans the later classes of a dual-class career, up to four phases in all. For each new phase
 * dualclass works out which classes are open, asks whether to go on, at what level to leave the
 * present class and which class comes next, and addphase stores the answers. What is open depends
 * on the phases stored so far, so it is computed again on each round. Any question that ends the
 * plan leaves the phases already added in place.
 */
#include "stage1/classes/dual_class.h"

#include <utility>

#include "core/rules/class_flags.h"
#include "stage1/classes/career.h"
#include "stage1/classes/class_list.h"
#include "stage1/classes/minimums.h"
#include "stage1/prompts.h"

namespace stargen::stage1 {
namespace {

using namespace classes;

// A class is left at least one level below the top, so that the next has a level to reach. The
// question shows its upper end as fixed text, which must be changed together with this.
constexpr int lastchange = maxlevel - 1;
// The questions have the columns up to this one, on the left of the list.
constexpr int margin = 28;

struct Closing {
    Condition when;
    ClassSet closed;
};

// clang-format off
constexpr ClassSet priests{Cleric, Druid, Crusader, Monk, Shaman, Anchorite};
// As a later class, these need no more than any wizard does.
constexpr ClassSet undemandingwizards{WildMage, Alchemist, Geometrist, ShadowWizard, SongWizard, Dimensionalist,
    ForceWizard, Mentalist, Artificer};
constexpr ClassSet laterclasses = ClassSet::range(Fighter, Transmuter) | priests | elementalists | undemandingwizards |
    ClassSet{Bard, IceWizard, Psionicist, SolamnicKnight, Arcanist, Gypsy};

// All rows whose condition holds are applied, and a class closed by one row is not opened by
// another. A Ravenloft native from Souragne keeps Shaman but loses Bard, because the domain is not
// Kalidnay.
constexpr Closing closings[] = {
    {WHEN(c.ishalfvistani && c.sex == sexcode::Male), {Diviner}},
    {WHEN(c.ravenloftnatives), {Paladin, Druid, IceWizard, Geometrist, ShadowWizard, SongWizard, Crusader, Monk}},
    {WHEN(c.ravenloftnatives && c.domain != domaincode::Souragne), {Shaman}},
    {WHEN(c.ravenloftnatives && c.domain != domaincode::Kalidnay), {Bard}},
    {WHEN(!c.ravenloftnatives), {Anchorite, Arcanist, Gypsy}},
    {WHEN(c.milieu != milieucode::Dragonlance), {SolamnicKnight}},
    {WHEN(c.nopsionics), {Psionicist}},
    {WHEN(c.isbard), {Paladin, SolamnicKnight}},
    {WHEN(hasclass(c, {Paladin})), {Druid, Bard}},
    {WHEN(hasclass(c, {Ranger})), {Druid}},
    {WHEN(hasclass(c, {Druid})), {Paladin, Ranger}},
};
// clang-format on

constexpr ClassScores stricttoenter[] = {
    {{Fighter, Paladin, SolamnicKnight}, {.strength = 17}},
    {priests, {.wisdom = 17}},
    {{Druid}, {.charisma = 17}},
    {{Thief, Gypsy}, {.dexterity = 17}},
    {magicians, {.intelligence = 17}},
    {{Ranger}, {.strength = 17, .dexterity = 17, .wisdom = 17}},
    {{Bard}, {.dexterity = 17, .charisma = 17}},
    {{Psionicist}, {.constitution = 17, .wisdom = 17}},
};

// Demanded of the first class, where stricttoenter is demanded of the later ones. A class in
// several rows must meet them all: a Druid needs wisdom 15 as a priest and charisma 15 by its own
// row. SolamnicKnight has no row, as hasafuture rules it out.
constexpr ClassScores stricttoleave[] = {
    {{Fighter, Paladin, Crusader}, {.strength = 15}},
    {priests, {.wisdom = 15}},
    {{Druid}, {.charisma = 15}},
    {{Thief, Gypsy}, {.dexterity = 15}},
    {magicians | ClassSet{Monk}, {.intelligence = 15}},
    {{Ranger}, {.strength = 15, .dexterity = 15, .wisdom = 15}},
    {{Bard}, {.dexterity = 15, .charisma = 15}},
    {{Psionicist}, {.constitution = 15, .wisdom = 15}},
};

struct PlannedPhase {
    classcode Character::*charclass;
    Byte Character::*levels;  // the fourth phase runs on
    std::string_view question;
};

// Indexed by phase, from 1. The first phase is the class already chosen, so it has no question.
constexpr Array<PlannedPhase, 1, 4> plan{
    {&Character::jawb1, &Character::jawblevels1},
    {&Character::jawb2, &Character::jawblevels2, "Dual-class? (Y/N) "},
    {&Character::jawb3, &Character::jawblevels3, "Triple-class? (Y/N) "},
    {&Character::jawb4, nullptr, "Quadruple-class? (Y/N) "},
};

bool hasafuture(const Character& c) {
    if (c.beginner || oneof(c.charclass, {NonAdventurer, Undead, SolamnicKnight, Avenger})) return false;
    return !ischronomancer(c) || c.chronokind == chronocode::StandardChronomancer;
}

bool groupistaken(const Character& c, classcode next) {
    // The first class is in charclass until phase 2 is added and in jawb1 from then on, so both
    // are looked at. Unused phases hold NoClass and must not count as a group.
    return std::ranges::any_of(std::array{c.charclass, c.jawb1, c.jawb2, c.jawb3}, [&](classcode earlier) {
        return earlier != NoClass && phasegroup(earlier) == phasegroup(next);
    });
}

bool qualifies(const Character& c, classcode next) {
    // A WildMage as a later class needs the Magician's intelligence of 9 instead of its own 16.
    // Under the strict rule the scores of stricttoenter are needed on top.
    return meets(c, classminimums(undemandingwizards.has(next) ? Magician : next)) &&
           (!c.strictdualclass || meets(c, highestfor(stricttoenter, next)));
}

// Each class must be taken past the level at which the one before it was left.
int earliestchange(const Character& c, int phase) { return phase == 2 ? 1 : c.*plan[phase - 2].levels + 1; }

// After a long name the range goes on the next row, so that the answer's two digits stay clear of the list.
void showlevelquestion(std::string_view classname, int earliest, Screen& screen) {
    screen.writeat(1, 3, "How far do you plan to");
    screen.writeat(2, 4, "advance as a professional");
    screen.writeat(3, 5, classname, "? ");
    const std::string range = concat('(', earliest, "-29) ");
    // "(1-29) " has 7 characters, so it moves down once the cursor is at column 21 or beyond, as
    // 21 + 7 reaches 28.
    if (screen.column() + std::ssize(range) >= margin) screen.moveto(3, 6);
    screen.write(range);
}

// The level at which the class before this phase is left. There is none when the plan ends here.
std::optional<int> planchange(const Character& c, int phase, const ClassMenu& menu, Dialogue& ask) {
    // The first class has not been moved to jawb1 yet when phase 2 is asked.
    const classcode current = phase == 2 ? c.charclass : c.*plan[phase - 1].charclass;
    const int earliest = earliestchange(c, phase);
    for (;;) {
        ask.clear();
        showclassmenu(c, menu, ask);
        ask.writeat(1, 1, plan[phase].question);
        const Reply reply = ask.yesno();
        if (reply == Reply::Back) ask.goback = true;
        if (reply == Reply::Back || reply == Reply::No) return std::nullopt;
        if (reply == Reply::Other) continue;

        showlevelquestion(c.classname[current].view(), earliest, ask);
        ask.getnumber(earliest, lastchange);
        // A level out of range starts again from the yes-or-no question, on a cleared screen.
        if (ask.gotnumber && between(ask.numbergot, earliest, lastchange)) return ask.numbergot;
    }
}

bool asknewtables(Dialogue& ask) {
    ask.moveto(1, 11);
    ask.lines(
        {"Does your campaign require", " dual-class types to use", " the combat and saving-", " throw tables of the"});
    return ask.confirm([&] { promptat(ask, 1, 15, margin, " new class? (Y/N) "); });
}

// A "?" for the level draws the class as well.
std::optional<int> asknextclass(const ClassMenu& menu, Dialogue& ask) {
    // The upper end does not depend on the menu's length, so the test in accepts is what keeps the
    // answer within the list that dualclass indexes with it.
    const Question question{.low = 1,
                            .high = number(Gypsy),
                            .accepts = [&](int answer) { return answer <= menu.size(); },
                            .drawagain = DrawAgain::Always};
    if (ask.workline == "?") return drawanswer(ask, question);
    return ask.choose(question, [&] { promptat(ask, 1, 20, margin, enterchoice); });
}

void addphase(Character& c, int phase, int change, classcode next) {
    if (phase == 2) c.jawb1 = std::exchange(c.charclass, DualClass);
    c.*plan[phase - 1].levels = change;
    c.*plan[phase].charclass = next;
    // The newest phase runs to the top level until another follows. A Fighter who turns Thief at 5
    // has levels 5 and maxlevel; a third class taken at 8 changes the second to 8. The fourth
    // phase has no such field, hence the test.
    if (plan[phase].levels) c.*plan[phase].levels = maxlevel;

    setclassflags(c, next);
    setsubclassflags(c);
}

void showplan(const Character& c, Screen& screen) {
    screen.clear();
    screen.write("jawb1=", number(c.jawb1), " jawb2=", number(c.jawb2), " jawb3=", number(c.jawb3),
                 " jawb4=", number(c.jawb4));
}

}  // namespace

ClassSet dualclassavailability(const Character& c) {
    if (!hasafuture(c)) return {};
    ClassSet open;
    for (const classcode next : every<classcode>) {
        if (laterclasses.has(next) && !groupistaken(c, next) && qualifies(c, next)) open.add(next);
    }
    for (const Closing& row : closings) {
        if (row.when(c)) open = open - row.closed;
    }
    return open;
}

void dualclass(Character& c, Dialogue& ask) {
    // Checked once, while charclass still holds the first class and not DualClass.
    if (c.strictdualclass && !meets(c, highestfor(stricttoleave, c.charclass))) return;
    for (int phase = 2; phase <= plan.size(); ++phase) {
        const ClassMenu menu = classmenu(c, dualclassavailability(c));
        // If the class before was left at lastchange, the earliest next change lies past it.
        // planchange would then accept no level at all, so the plan ends here.
        if (menu.empty() || earliestchange(c, phase) > lastchange) return;

        const auto change = planchange(c, phase, menu, ask);
        if (!change) return;
        if (phase == 2) c.dualclassnewtables = asknewtables(ask);
        const auto answer = asknextclass(menu, ask);
        if (!answer) return;
        addphase(c, phase, *change, menu[*answer]);
        showplan(c, ask);
    }
}

}  // namespace stargen::stage1
