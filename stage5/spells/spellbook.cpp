/*
 * Writes the wizard spells of wizards, minor casters and bards. Both public functions settle who
 * gets a list and then call wizardsection, which writes the legend once and the spells level by
 * level. The caster code passed along decides how many levels are listed and how many spells a day
 * are shown. Runecasters are sent to runelist instead.
 */
#include "stage5/spells/spellbook.h"

#include <string>

#include "core/rules/races.h"
#include "core/rules/sub_abilities.h"
#include "stage5/spells/runes.h"
#include "stage5/spells/spell_levels.h"
#include "stage5/spells/wizard_lists.h"

namespace stargen::stage5 {
namespace {

// A chronomancer, champion or raider has a fixed bonus and penalty, whichever of the specials were taken.
void learninglines(const Character& c, int score, Writer& sheet) {
    using enum chronocode;
    const bool fixed = oneof(c.chronokind, {StandardChronomancer, TemporalChampion, TemporalRaider});
    const bool bonus = c.learningbonus15 || c.learningbonus25;
    const bool penalty = c.learnpenalty15 || c.learnpenalty25;
    const auto roll = [&](int change, std::string_view ending) {
        sheet.line("     Roll 01-", learnchance[score] + change, ending);
    };
    constexpr std::string_view inspecialty = " on percentile dice for specialty spells.";

    // With both a bonus and a penalty, the lines below cover spells inside and outside the
    // specialty, so no plain roll is left to show. For a base chance of 60, a bonus of 15 and a
    // penalty of 25 give 75 and 35.
    if (!bonus || !penalty) roll(0, " on percentile dice for success.");
    if (fixed && bonus) roll(10, inspecialty);
    if (!fixed && c.learningbonus15) roll(15, inspecialty);
    if (!fixed && c.learningbonus25) roll(25, inspecialty);
    // One line serves both penalties, and the larger one wins if both are set.
    if (penalty) roll(fixed || c.learnpenalty25 ? -25 : -15, " on percentile dice outside specialty.");
}

void spellbooklegend(const Character& c, Writer& sheet) {
    using enum schoolcode;
    // The bard flags are those that schoolbox treats as a specialty, so the star is explained to
    // bards who can get it.
    if (c.bardsong || c.bardenchanter || c.bardillusionist || c.specialty != NoSpecialty) {
        sheet.line("  * = specialty spell");
    }
    // Ice and wild mages are left out because no element lists them as compatible.
    if (oneof(c.specialty, {AirWizard, EarthWizard, FireWizard, WaterWizard})) sheet.line("  @ = compatible element");
    sheet.lines({"  Mark [X] when each spell is learned.", "     Spells may be found, taught or researched."});
    learninglines(c, c.knowledge, sheet);
    if (c.knowledge != c.reason) {
        sheet.lines({"", "  If you are using Reason instead of Knowledge to", "     learn new spells..."});
        learninglines(c, c.reason, sheet);
    }
    if (c.ravenloftwarnings) {
        sheet.line("  Ravenloft warnings are [bracketed]", "  ", powersmark, " = Ravenloft Powers Check!");
    } else {
        // The mark needs explaining outside Ravenloft too, since wickedmark is written without any
        // condition.
        sheet.line("  ", powersmark, " = Wicked magic!  Beware!");
    }
}

std::string heading(const Character& c, castercode caster, int spelllevel) {
    // Kept in a named string because the conditional below yields a string_view, which must stay
    // valid until concat has finished.
    const std::string perday = concat(numberwords[dailyspells(c, caster, spelllevel)], "per day");
    if (caster == castercode::Bard) return concat("Level Wizard Spells for Bard ", c.charactername, ": ", perday);
    const std::string_view borrowed =
        c.wizardlypriest ? "Substitute for clerical spells" : "Ask referee how many are available per day.";
    return concat("Level Wizard Spells: ", c.iswizard || c.udwizardspells ? perday : borrowed);
}

void wizardsection(const Character& c, castercode caster, Writer& sheet) {
    spellbooklegend(c, sheet);
    sheet.line();
    // A last level of 0 leaves just the legend.
    for (int spelllevel = 1; spelllevel <= lastlistedlevel(c, caster); ++spelllevel) {
        sheet.line("  ", ordinalwords[spelllevel], heading(c, caster, spelllevel));
        sheet.line();
        wizardspelllevel(c, spelllevel, sheet);
        sheet.lines({"", "", ""});
    }
}

}  // namespace

void spellbook(const Character& c, Writer& sheet) {
    // Comes before the test for runecasters, so a short sheet has no rune list either.
    if (c.shortsheet) return;
    if (oneof(c.charclass, {classcode::Runecaster, classcode::FighterRunecaster})) return runelist(c, sheet);

    sheet.line(c.charactername, "'s Spellbook: ");
    // A minor caster's box starts out empty instead of "[-]", and with every classical school open
    // there is no closed one of the eight to explain.
    if (!isminorcaster(c) && lacksclassicalschool(c)) sheet.line("  [-] forbidden school");
    wizardsection(c, castercode::Magician, sheet);
}

void bardspells(const Character& c, Writer& sheet) {
    // A dual-class character with a wizardmax above 0 gets no bard list.
    const bool wizardphase = c.charclass == classcode::DualClass && c.wizardmax > 0;
    if (!c.bardwizardspells || c.shortsheet || wizardphase) return;

    // The doubt is only noted; the spells are still written below.
    if (iscampaignrace(c.race) || racemaximum(c, c.race, levelgroup::Wizard) == 0) {
        sheet.line("It is not entirely clear whether");
        sheet.line("  ", c.racename[c.race], " bards can cast wizard spells.");
        sheet.lines({"  Check with your referee.", ""});
    }
    wizardsection(c, castercode::Bard, sheet);
}

}  // namespace stargen::stage5
