/*
 * Writes the block about a character's planar faction: its name, then what it stands for, its
 * bonus and its penalty. factions looks the texts up by faction code and hands each paragraph to
 * labelled, which sets the label beside the first line and indents the rest. A paragraph with no
 * text leaves out its label as well, so the table can simply omit what a faction lacks.
 */
#include "stage5/factions.h"

#include <array>

namespace stargen::stage5 {
namespace {

// Up to four lines; the first stands beside a label.
using Paragraph = std::array<std::string_view, 4>;

// Each paragraph holds at most four lines and unused places stay empty. A fifth line would not
// compile without a larger Paragraph.
struct Faction {
    Paragraph philosophy, bonus, penalty;
};

// Entries are matched to factioncode by position; the names above them are only comments. A new
// faction must take the same place in both, or those after it will show another faction's texts. A
// member left out is an empty paragraph: the Free League has no philosophy, the Mercykillers have
// no penalty, and from the Anarch's Guild on no entry has a philosophy.
constexpr ByCode<factioncode, Faction> factiontable{
    // Athar
    {.philosophy = {"Militant opposition to bad religion."},
     .bonus = {"Immune to \"Abjure\", \"Augury\", \"Bestow Curse\",",
               "\"Curse\", \"Divination\", \"Exaction\", \"Holy Word\",",
               "\"Quest\", and possibly others, ask your referee."},
     .penalty = {"Clerical magic from polytheistic sect members", "fails to affect them."}},
    // Believers of the Source
    {.philosophy = {"Focus on daily self-improvement."},
     .bonus = {"+2 (+10%) on all reaction dice from most planar", "NPC's"},
     .penalty = {"Can't be raised or resurrected, but are", "automatically reincarnated without a spell."}},
    // Bleak Cabal
    {.philosophy = {"So why not be kind?"},
     .bonus = {"Immune to \"Chaos\", \"Confusion\", \"Delude\",", "\"Feeblemind\", \"Otto's Dance\", and so forth.",
               "Automatic saving throw vs. ESP-type magics."},
     .penalty = {"On a \"20\" on d20, another player must talk the",
                 "character into doing anything at the start of the", "game day."}},
    // Doomguard
    {.philosophy = {"Let things run down without wanton destruction."},
     .bonus = {"All members can fight with swords."},
     .penalty = {"To take a healing or curative spell, a Doomguard", "must fail a saving throw."}},
    // Dust Folk
    {.philosophy = {"Fully satisfied, comfortably numb, at peace."},
     .bonus = {"Undead ignore Dust Folk, so long as they are", "ignored by them, even if there's a fight with",
               "their allies."},
     .penalty = {"On dice rolls for resurrection,", "a Dust Folk must make two, not just", "one."}},
    // Fated
    {.philosophy = {"Promote the active, hard-working, smart life."},
     .bonus = {"Twice the usual number of starting proficiencies."},
     .penalty = {"Won't take any charity, advance payment, or offers", "of credit."}},
    // Fraternity of Order
    {.philosophy = {"Promote reason and science."},
     .bonus = {"At level 1, each can use \"Comprehend Languages\"", "once per day.  At level 7, each can use \"Item\"",
               "once per day, though its duration is only 24", "hours."},
     .penalty = {"Won't break a law, unless there's a loophole."}},
    // Free League
    {.bonus = {"+2 on saving throws vs. charm spells; if none is", "ordinarily allowed, make a normal saving throw."},
     .penalty = {"No leader, no politicians, no special privileges", "in Sigil."}},
    // Harmonium
    {.philosophy = {"Peace, love, and harmony."},
     .bonus = {"Members can cast \"Charm person\" once per day."},
     .penalty = {"Any deviation from the Harmonium's instructions", "requires an \"Atonement\" spell.  Anyone leaving",
                 "the Harmonium is sentenced to death."}},
    // Mercykillers
    {.philosophy = {"Protect the innocent.  Do not over-punish the guilty."},
     .bonus = {"Free \"Detect Lie\" to one question, once per day.", "Consider themselves innocent of crimes committed",
               "pursuing a known criminal.  No compunction about", "killing innocent bystanders."}},
    // Revolutionary League
    {.philosophy = {"Work within the system to change it."},
     .bonus = {"Can impersonate a member of any other faction", "easily."},
     .penalty = {"No factol, no politicians, and no official", "standing in Sigil.  Give away 90% of treasure to",
                 "oppressed NPC's and/or to the cause.  Can't go", "into business or government."}},
    // Sign of One
    {.philosophy = {"Improve yourself to improve the universe."},
     .bonus = {"Saving throw allowed against any kind of illusion."},
     .penalty = {"Nobody likes Signers.  -2 (-10%) on reaction", "adjustments."}},
    // Society of Sensation
    {.philosophy = {"Wide range of experiences."},
     .bonus = {"+4 (+20%) to recognize poison; a bonus of 1 on all", "individual surprise roles."},
     .penalty = {"Can't refuse to try something new, unless there is", "obvious deadly peril."}},
    // Transcendent Order
    {.philosophy = {"Talk is cheap."},
     .bonus = {"+1 on all individual initiative rolls."},
     .penalty = {"A player cannot take back a stated action."}},
    // Xaositects
    {.philosophy = {"Do random acts of kindness."},
     .bonus = {"Free \"Babble\" (reverse \"Tongues\") spell once per", "week."},
     .penalty = {"Can't go into business, raise an army, build a", "stronghold, etc., etc."}},
    // Anarch's Guild
    {.bonus = {"Members have been trained to mold the chaos of", "  Limbo."},
     .penalty = {"Their special skill doesn't work except in Limbo."}},
    // Dispossessed
    {.bonus = {"Roll all hit dice twice and choose the better.", "  +1 on all save vs. all mental attacks."},
     .penalty = {"Nobody likes a chipper.  -2 on all reactions."}},
    // Ring Givers
    {.bonus = {"Once a level, ask and obtain a favor of each creature",
               "  met, providing it does not exceed twice one's level."},
     .penalty = {"Keep nothing, not even magic items."}},
    // Converts
    {.bonus = {"Belong to one other faction, change at will."}, .penalty = {"Cannot rejoin a faction"}},
    // Order of Planes Militant
    {.bonus = {"Every member is always ready to help all others."},
     .penalty = {"The faction calls for many sacrifices."}},
    // Guardians
    {.bonus = {"Good folks love you."}, .penalty = {"Apolitical."}},
    // Verdant Guild
    {.bonus = {"Speak with chosen animal at will."}, .penalty = {"No civilized proficiencies."}},
    // Merkhants
    {.bonus = {"Appraise gems and art objects."}, .penalty = {"Unpopular."}},
    // Outsiders
    {.bonus = {"No faction penalty"}, .penalty = {"No faction benefits"}},
};

// Prints a paragraph line by line and relies on its texts being packed at the front. The penalty
// of the Athar fills two places, so the loop writes two lines and stops at the third. The bonus of
// the Fraternity of Order fills all four, and there the end of the array stops it.
void labelled(std::string_view label, const Paragraph& paragraph, Writer& sheet) {
    for (const std::string_view text : paragraph) {
        // The first empty text ends the paragraph, so a gap in the middle would hide the lines
        // after it. When the very first is empty, this returns before the label is written, and no
        // bare "Game Penalty:" appears for the Mercykillers.
        if (text.empty()) return;
        sheet.line(label, text);
        // From the second line on, spaces stand in for the label, so that it appears once and the
        // text stays indented. The parameter is the function's own copy, and the caller's label is
        // unchanged.
        label = "                 ";
    }
}

}  // namespace

void factions(const Character& c, Writer& sheet) {
    // A character without a faction gets nothing, not even the closing empty line, and the table
    // is never read with this code. Outsiders are a different case: they have an entry of their
    // own, which prints that they have neither penalty nor benefits.
    if (c.faction == factioncode::NoFaction) return;
    // The name comes from the character and the texts from the table, so factionname and faction
    // must agree, or the sheet would set one faction's rules under another's name.
    sheet.line("Faction:       ", c.factionname);
    const Faction& faction = factiontable[c.faction];
    // The labels here and the one for the name are padded to the same width of 15 characters,
    // which lines up the first line of each paragraph. A longer label would need the others
    // widened with it.
    labelled("At its best:   ", faction.philosophy, sheet);
    labelled("Game Bonus:    ", faction.bonus, sheet);
    labelled("Game Penalty:  ", faction.penalty, sheet);
    sheet.line();
}

}  // namespace stargen::stage5
