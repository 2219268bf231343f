/*
 * Prints the two pieces of help that go with the choice of a split: warnings from a table of
 * specialist needs, and one recommendation of a half. Both public functions take the pair by its
 * first half and only write to the given Writer; the character is left as it is. subrequirements
 * tests the table row by row, while subadvice leaves the wording to advice, which goes by the
 * classes and by how high each half could go.
 */
#include "stage2/abilities/advice.h"

#include "core/rules/levels.h"

namespace stargen::stage2 {
namespace {

using enum classcode;
using enum subabilitycode;

struct Requirement {
    subabilitycode pair;
    classcode specialist;
    Condition atrisk;  // a split could take the half below what is needed
    std::string_view text;
};

// A split moves up to two points, which is why the first row asks for 16 or less: an Alchemist
// with Intelligence 16 could end with a half of 14, below the 15 in the text, while 17 leaves at
// least 15.
constexpr Requirement requirements[] = {
    {Reason, Alchemist, WHEN(c.intelligence <= 16), "Alchemists officially need Knowledge>=15."},
    {Reason, Geometrist, WHEN(c.intelligence <= 16), "Geometers officially need Reason>=15."},
    {Reason, ShadowWizard, WHEN(c.intelligence <= 16), "Shadow Mages officially need Reason>=15."},
    {Reason, SongWizard, WHEN(c.intelligence <= 15), "Song Wizards officially need Knowledge>=14."},
    {Reason, Dimensionalist, WHEN(c.intelligence <= 15), "Dimensionalists officially need Reason>=16."},
    {Reason, ForceWizard, WHEN(c.intelligence <= 13), "Force Wizards officially need Knowledge>=12."},
    {Reason, Artificer, WHEN(c.intelligence <= 13), "Artificers officially need Knowledge>=12."},
    {Aim, Alchemist, WHEN(c.dexterity <= 15), "Alchemists officially need Aim>=14."},
    {Intuition, Geometrist, WHEN(c.wisdom <= 15), "Geometers officially need Intuition>=14."},
    {Intuition, ShadowWizard, WHEN(c.wisdom <= 15), "Shadow Mages officially need Willpower>=14."},
    {Intuition, Mentalist, WHEN(c.wisdom <= 17), "Mentalists officially need Willpower>=16."},
    {Leadership, SongWizard, WHEN(c.charisma <= 16), "Song Wizards officially need Appearance>=15."},
    {Health, ForceWizard, WHEN(c.constitution <= 15), "Force Wizards officially need Health>=15."},
    {Health, Artificer, WHEN(c.constitution <= 15), "Artificers officially need Health>=15."},
};

std::string maximum(std::string_view half) { return concat("You probably want maximum ", half); }

// Muscle and Aim look at firstmost, and Health alone looks at secondmost; the other pairs go by
// class only.
std::string advice(const Character& c, subabilitycode first, int firstmost, int secondmost) {
    switch (first) {
        case Muscle:
            // Strength 12 without a bonus can reach Muscle 14 and still gets the Stamina advice;
            // 13 can reach 15 and gets Muscle.
            return maximum(between(firstmost, 1, 14) ? "Stamina, for carrying loads" : "Muscle, for combat bonuses");
        case Aim:
            if (c.isrogue || c.isbard) return "Your choice";
            if (firstmost >= 14 && (c.iswarrior || c.ispriest)) return maximum("Aim, for missile-weapon bonuses");
            return maximum("Balance, for getting around safely");
        case Health:
            // A best Fitness of 9 to 14 is in neither range, so such a character goes on to the
            // psionicist test.
            if (between(secondmost, 1, 8) || between(secondmost, 15, 25)) {
                return maximum("Fitness, to withstand damage");
            }
            if (c.ispsionicist) return maximum("Fitness, for psionics.");
            break;
        case Reason:
            // Wizardry is tested before psionics, so a character with both is told to favour
            // Knowledge.
            if (c.iswizard || c.udwizardspells) return maximum("Knowledge (?), for wizardly spellcasting.");
            return maximum(c.ispsionicist ? "Reason, for psionics." : "Knowledge, for general purposes");
        case Intuition:
            if (c.ispriest || c.udpriestspells) return maximum("Intuition, for clerical spellcasting");
            if (c.ispsionicist) return maximum("Intuition, for psionics.");
            break;
        default: break;
    }
    return "Your choice.";
}

}  // namespace

void subrequirements(const Character& c, subabilitycode first, Writer& out) {
    if (first == Health && (c.strongfitpriest || c.warriorconbonus)) out.line("You want Fitness>=17.");
    // The loop goes on after a match, so a character who follows several specialists can get
    // several lines.
    for (const Requirement& row : requirements) {
        const bool follows = c.charclass == row.specialist || hasphase(c, {row.specialist});
        if (row.pair == first && follows && row.atrisk(c)) out.line(row.text);
    }
    out.line();
}

void subadvice(const Character& c, subabilitycode first, int firstmost, int secondmost, Writer& out) {
    out.lines({advice(c, first, firstmost, secondmost), ""});
}

}  // namespace stargen::stage2
