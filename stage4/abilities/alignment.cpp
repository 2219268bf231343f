/*
 * Writes the alignment paragraphs of the sheet, using the character's name. One moral statement
 * and one civic statement come first, each chosen by testing the alignment against two sets with a
 * fallback for the rest, so the two axes are judged independently. A player's character then gets
 * the matching temper rows from a table, and a blank line closes the section. The character is
 * only read, and the output order is simply the call order.
 */
#include "stage4/abilities/alignment.h"

#include "stage4/notes.h"

namespace stargen::stage4 {
namespace {

using enum aligncode;

// Each row carries its own condition, so a paragraph spread over several rows repeats the same
// test and its rows must stay together in order. The evil alignments have no rows, so such a
// character gets no temper text.
constexpr Note tempers[] = {
    {WHEN(c.alignment == LawfulGood), "/Most Lawful Good characters tend to be friendly, courteous,"},
    {WHEN(c.alignment == LawfulGood), "  scrupulous, honorable, trustworthy, reliable, helpful,"},
    {WHEN(c.alignment == LawfulGood), "  loyal, and sensitive to the feelings of others."},
    {WHEN(c.alignment == NeutralGood), "/Most Neutral Good characters tend to be kind, courteous,"},
    {WHEN(c.alignment == NeutralGood), "  sensitive, friendly, gracious, humane, helpful, merciful,"},
    {WHEN(c.alignment == NeutralGood), "  altruistic, and respectful and protective of life."},
    {WHEN(c.alignment == ChaoticGood), "/Most Chaotic Good characters tend to be free-spirited, kind,"},
    {WHEN(c.alignment == ChaoticGood), "  merciful, cheerful, optimistic, independent, unpredictable,"},
    {WHEN(c.alignment == ChaoticGood), "  easy-going, carefree, and respectful of personal liberties."},
    {WHEN(c.alignment == LawfulNeutral), "/Most Lawful Neutral characters tend to be responsible, truthful,"},
    {WHEN(c.alignment == LawfulNeutral), "  orderly, regular, structured, rigid, neat, methodical,"},
    {WHEN(c.alignment == LawfulNeutral), "  precise, reliable, loyal, and respectful of authority."},
    {WHEN(c.alignment == TrueNeutral), "/Most True Neutral characters tend to be diplomatic, self-reliant,"},
    {WHEN(c.alignment == TrueNeutral), "  aloof, enigmatic, distant, mediatory, even-handed, and impartial."},
    {WHEN(c.alignment == ChaoticNeutral), "/Most Chaotic Neutral characters tend to be independent,"},
    {WHEN(c.alignment == ChaoticNeutral), "  unreliable, greedy, egotistical, inconsistent,"},
    {WHEN(c.alignment == ChaoticNeutral), "  unpredictable, disorderly, and confusing."},
};

void moralduty(const Character& c, Writer& sheet) {
    if (goodalignments.has(c.alignment)) {
        sheet.line("/As a good person, ", c.charactername, " may not use poison");
        sheet.line("  and must help decent folk whenever possible.");
    } else if (evilalignments.has(c.alignment)) {
        sheet.line("/As an evil ideologue, ", c.charactername, " may not show pity");
        sheet.line("  except in cunning self-interest.");
    } else {
        sheet.line('/', c.charactername, " is not much concerned with morals.");
    }
}

void civicduty(const Character& c, Writer& sheet) {
    // An alignment in neither set takes the last branch, whose wording still calls the character
    // non-lawful.
    if (lawfulalignments.has(c.alignment)) {
        sheet.line("/As a law-and-order type, ", c.charactername, " must be ");
        sheet.line("  a faithful member of ", hisher[c.sex], " chosen organization.");
    } else if (chaoticalignments.has(c.alignment)) {
        sheet.line('/', c.charactername, " is an outlaw at heart and will not want to join");
        sheet.line("  a close-knit organization, except as a cunning infiltrator.");
    } else {
        sheet.line("/As a non-lawful type, ", c.charactername, " is unlikely to be chosen");
        sheet.line("  for any real leadership position.");
    }
}

}  // namespace

void alignmentnotes(const Character& c, Writer& sheet) {
    moralduty(c, sheet);
    civicduty(c, sheet);
    // Only this part depends on who runs the character; the duties above are written for
    // nonplayers too.
    if (!c.isnonplayer) writenotes(c, sheet, tempers);
    sheet.line();
}

}  // namespace stargen::stage4
