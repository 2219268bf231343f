/*
 * Writes how far a race lets a character rise: canriseto begins the sentence, and levellimit
 * completes it with the class and level and closes the notes on that class.
 */
#include "stage4/abilities/level_limit.h"

namespace stargen::stage4 {
namespace {

using enum classcode;

// Consulted only for bugbears. The ranges depend on the order of classcode, so a class inserted
// between two ends joins the set unasked.
constexpr ClassSet singleclasses = ClassSet::range(Fighter, Transmuter) | ClassSet::range(FireWizard, WaterWizard) |
                                   ClassSet::range(Alchemist, Shaman) | ClassSet::range(SolamnicKnight, Gypsy) |
                                   ClassSet{Bard, IceWizard, WildMage};

}  // namespace

void canriseto(const Character& c, Writer& sheet) {
    const std::string_view race = c.racename[c.race];
    sheet.write("/As a");
    // Makes "As an Elf" but "As a Dwarf"; only a capital vowel counts.
    if (race.find_first_of("AEIOU") == 0) sheet.write('n');
    if (c.race == racecode::Bugbear && singleclasses.has(c.charclass)) sheet.write(" single-classed");
    sheet.write(' ', race, ", ", c.charactername, " can rise to ");
}

void levellimit(const Character& c, Writer& sheet, std::string_view kind, int maximum,
                std::initializer_list<std::string_view> bonuses) {
    if (c.race != racecode::Human) {
        canriseto(c, sheet);
        sheet.line(kind, maximum, '.');
        for (const std::string_view bonus : bonuses) {
            // Skipping empty texts lets callers pass a bonus that may not apply without branching
            // themselves.
            if (!bonus.empty()) sheet.line(bonus);
        }
    }
    sheet.line();
}

}  // namespace stargen::stage4
