/*
 * Works out which alignments a character may have, asks for one and records what follows from it.
 * alignmentsoffered takes the set of the first class rule that fits and subtracts every exclusion
 * that applies. choosealignment builds its menu and its check on that set, asks again if a
 * non-good priest is not confirmed, and goes back when nothing is left. takealignment then writes
 * the alignment and its flags, and may turn a druid into a cleric. Later choices, such as the
 * faction, rely on those flags.
 */
#include "stage1/person/alignment.h"

#include "core/rules/class_flags.h"
#include "core/rules/levels.h"
#include "stage1/classes/career.h"
#include "stage1/prompts.h"

namespace stargen::stage1 {
namespace {

using enum aligncode;
using enum classcode;

// Serves both tables: in byclass the alignments are granted, in exclusions they are removed.
// `druidnote` adds the advice for druids to the menu.
struct AlignmentRule {
    Condition when;
    AlignmentSet alignments;
    bool druidnote = false;
};

// The first row that applies gives the alignments of the class.
constexpr AlignmentRule byclass[] = {
    {WHEN(hasclass(c, {Paladin}) || c.solamnicknight), {LawfulGood}},
    {WHEN(hasclass(c, {Monk})), lawfulalignments},
    {.when = WHEN(hasclass(c, {Druid})),
     .alignments = AlignmentSet::range(LawfulGood, ChaoticNeutral),
     .druidnote = true},
    {WHEN(oneof(c.charclass, {Psionicist, FighterPsionicist, ThiefPsionicist}) ||
          ClassSet::range(ClericPsionicist, MagicianThiefPsionicist).has(c.charclass)),
     {LawfulGood, NeutralGood, LawfulNeutral, TrueNeutral, LawfulEvil, NeutralEvil}},
    {WHEN(c.charclass == RangerPsionicist), {LawfulGood, NeutralGood}},
    {WHEN(c.charclass == BardPsionicist), {NeutralGood, LawfulNeutral, TrueNeutral, NeutralEvil}},
    {WHEN(oneof(c.charclass, {Ranger, RangerCleric, RangerMagician, RangerThief})), goodalignments},
    {WHEN(c.charclass == RangerBard), {NeutralGood}},
    {WHEN(oneof(c.charclass, {Bard, FighterBard, ClericBard, MagicianBard, ThiefBard})),
     {NeutralGood, LawfulNeutral, TrueNeutral, ChaoticNeutral, NeutralEvil}},
    {WHEN(true), AlignmentSet::range(LawfulGood, ChaoticEvil)},
};

// Every row that applies takes its alignments away.
constexpr AlignmentRule exclusions[] = {
    {WHEN(!c.isnonplayer), evilalignments},
    {WHEN(!c.isnonplayer && c.ravenloftnatives), {ChaoticNeutral}},
    {WHEN(!c.isnonplayer && c.ravenloftnatives && !c.isanchorite && !c.isdruid), {TrueNeutral}},

    {WHEN(c.race == racecode::Tiefling), {LawfulGood}},
    {WHEN(oneof(c.race, {racecode::Bariaur, racecode::Aasimar})), evilalignments},
    {WHEN(c.race == racecode::RogueModron),
     {NeutralGood, ChaoticGood, TrueNeutral, ChaoticNeutral, NeutralEvil, ChaoticEvil}},
    {WHEN(c.elementkind == elementcode::Air), lawfulalignments},
    {WHEN(c.elementkind == elementcode::Earth), chaoticalignments},
    {WHEN(c.elementkind == elementcode::Water), {LawfulGood, ChaoticGood, LawfulEvil, ChaoticEvil}},

    {WHEN(c.isavenger), lawfulalignments},
    {WHEN(c.isanchorite), {NeutralGood, ChaoticGood, ChaoticNeutral, NeutralEvil, ChaoticEvil}},
    {WHEN(c.isarcanist), {NeutralGood, ChaoticGood, TrueNeutral, ChaoticNeutral, NeutralEvil, ChaoticEvil}},
    {WHEN(c.isgypsy), chaoticalignments},
    {WHEN(hasphase(c, {Bard})), {LawfulGood, ChaoticGood, LawfulEvil, ChaoticEvil}},
    {WHEN(hasphase(c, {Crusader})), {NeutralGood, TrueNeutral, NeutralEvil}},
    {WHEN(hasphase(c, {Chronomancer, Psionicist})), chaoticalignments},
    {WHEN(hasphase(c, {Ranger})), AlignmentSet::range(LawfulNeutral, ChaoticEvil)},
};

const AlignmentRule& classrule(const Character& c) {
    // The result of the search is used without a check, which holds because the last row of
    // byclass is always true and must stay last. Specific rows go before general ones: a monk with
    // solamnicknight set gets LawfulGood alone.
    return *std::ranges::find_if(byclass, [&](const AlignmentRule& rule) { return rule.when(c); });
}

// Upper end of the question's `draws` range, which starts at 1. It depends on the order of the
// codes: good ones are 1 to 3, neutral ones 4 to 6 and evil ones 7 to 9. A player character thus
// stops at 6, short of evil, and a nonplayer ranger at 3.
aligncode highestdrawn(const Character& c) {
    if (!c.isnonplayer) return ChaoticNeutral;
    if (c.isranger) return ChaoticGood;
    return c.ispaladin || c.solamnicknight ? LawfulGood : ChaoticEvil;
}

void showalignmentmenu(const Character& c, const AlignmentSet& offered, Screen& screen) {
    screen.clear();
    screen.line(sexnames[c.sex], ' ', c.racename[c.race], ' ',
                isdualclassed(c) ? concat(c.classname[c.jawb1], "-Plus") : concat(c.classname[c.charclass]));
    screen.write("Choose alignment:");
    for (const aligncode alignment : every<aligncode>) {
        if (!offered.has(alignment)) continue;
        // The row follows the code, LawfulGood on 4 and ChaoticEvil on 12, so alignments that are
        // not offered leave gaps.
        screen.writeat(1, 3 + number(alignment), number(alignment), ".  ", alignmentnames[alignment]);
    }
    if (classrule(c).druidnote) {
        screen.writeat(1, 17, "Choose \"True Neutral\" for a classic RWS druid,");
        screen.writeat(1, 18, "  another for a nature-priest with a different outlook.");
    }
    screen.writeat(1, 20, enterchoice);
}

// TrueNeutral is the one alignment with which a druid remains a druid.
bool staysdruid(const Character& c, aligncode alignment) { return c.isdruid && alignment == TrueNeutral; }

bool confirmed(const Character& c, aligncode alignment, Dialogue& ask) {
    // Asks nothing of nonplayers, of those who are not priests, of good characters or of a true
    // neutral druid.
    if (c.isnonplayer || !c.ispriest || goodalignments.has(alignment) || staysdruid(c, alignment)) return true;
    return ask.confirmtyped([&] { ask.write("Are you sure you want a non-good cleric? (Y/N) "); });
}

// Replaces Druid in the present class and in all four jawb slots, so that no slot still says druid
// once the flag is cleared. `naturecleric` keeps the difference from an ordinary cleric.
void becomenaturepriest(Character& c) {
    c.isdruid = false;
    c.naturecleric = true;
    for (classcode* slot : {&c.charclass, &c.jawb1, &c.jawb2, &c.jawb3, &c.jawb4}) {
        if (*slot == Druid) *slot = Cleric;
    }
}

void setalignmentflags(Character& c) {
    c.isgood = goodalignments.has(c.alignment);
    c.isevil = evilalignments.has(c.alignment);
    c.islawful = lawfulalignments.has(c.alignment);
    c.ischaotic = chaoticalignments.has(c.alignment);
}

void takealignment(Character& c, aligncode alignment) {
    c.alignment = alignment;
    // A druid who picks NeutralGood, for example, becomes a nature cleric here.
    if (c.isdruid && !staysdruid(c, alignment)) becomenaturepriest(c);
    // Reads c.alignment, which therefore has to be assigned first.
    setalignmentflags(c);
    clericalignment(c);
}

}  // namespace

AlignmentSet alignmentsoffered(const Character& c) {
    AlignmentSet offered = classrule(c).alignments;
    for (const AlignmentRule& rule : exclusions) {
        // A Tiefling under the paladin rule starts with LawfulGood and loses it here, which leaves
        // the set empty.
        if (rule.when(c)) offered = offered - rule.alignments;
    }
    return offered;
}

void choosealignment(Character& c, Dialogue& ask) {
    // Worked out once, as the character does not change until an alignment is taken.
    const AlignmentSet offered = alignmentsoffered(c);
    const Question question{.low = 1,
                            .high = number(ChaoticEvil),
                            .accepts = [&](int answer) { return offered.has(codeof<aligncode>(answer)); },
                            .drawagain = DrawAgain::AfterQuestionMark,
                            .draws = std::pair{1, number(highestdrawn(c))}};
    // With an empty set the loop is skipped and the driver finds goback set, so the user returns
    // to the choice of class without seeing a menu.
    ask.goback = offered.empty();
    while (!ask.goback) {
        const auto answer = ask.choose(question, [&] { showalignmentmenu(c, offered, ask); });
        // No answer means that the user asked to go back.
        if (!answer) {
            ask.goback = true;
        } else if (confirmed(c, codeof<aligncode>(*answer), ask)) {
            // Leaves with goback still false, which sends the driver on to the next phase. If the
            // confirmation is refused, the loop shows the menu again and nothing has been written
            // to the character.
            return takealignment(c, codeof<aligncode>(*answer));
        }
    }
}

}  // namespace stargen::stage1
