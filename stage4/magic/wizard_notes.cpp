/*
 * Writes the magician's part of the sheet: field of study, schools, temperament, spheres for those
 * with priestly access, limits on learning, a research log and the level limit. wizardnotes sets
 * the order and calls the helpers, which draw their wording from three constant tables.
 * schoolaccesslist and researchlog are also open to other callers. The character is passed as
 * mutable down to spherelist, which settles the sphere flags before reading them.
 */
#include "stage4/magic/wizard_notes.h"

#include <algorithm>

#include "core/rules/specials.h"
#include "core/rules/spheres.h"
#include "core/rules/sub_abilities.h"
#include "stage4/abilities/level_limit.h"
#include "stage4/notes.h"

namespace stargen::stage4 {
namespace {

// The texts carry no full stop, because the functions that print them add it. An empty personality
// means that no sentence about temperament is written, and an empty secondline that the sentence
// fits on one line.
struct Specialty {
    std::string_view subject, personality, secondline;
};

// Entries are found by position, from NoSpecialty to Artificer, so their order must be that of
// schoolcode. An entry moved or left out would give the specialties after it the wrong text.
constexpr Array<Specialty, schoolcode::NoSpecialty, schoolcode::Artificer> specialties{
    {"the magical arts"},
    {"arcane protections", "sensible and cautious"},
    {"magic involving wind and sky", "dreamy and mystical"},
    {"magic involving chemistry, potions, and so forth", "scientific-minded and curious"},
    {"magical transformations", "gregarious, curious tinkerers"},
    {"the arts of summoning", "flashy and concerned with making friends"},
    {"magical information-gathering", "bookish and introspective"},
    {"magic involving earth", "practical and serious"},
    {"enchantments and charms", "self-confident, gregarious,", "  attractive, and (of course) charming"},
    {"magic involving fire", "hot-tempered and energetic"},
    {"magic involving designs and mystic squiggles", "mystical and otherworldly"},
    {"magic involving cold", "cool and insensitive"},
    {"magical deception", "secretive and somber, avoiding attention,", "  but creative and artistically gifted"},
    {"magic, especially for combat", "forceful and flamboyant"},
    {"magic involving life and death", "bitter, cruel, and weird"},
    {"magic involving light and dark", "grim and asocial"},
    {"magic involving music", "musical and pleasant"},
    {"magic involving water", "gentle and kind"},
    {"magic at its most unpredictable", "flamboyant and bizarre"},
    {"magic involving spaces and movement"},
    {"magic involving pure forces"},
    {"magic affecting the mind"},
    {"making magic items"},
};

// Each text begins with a space, which makes writenotes treat it as indented and add no bullet;
// the dashes are therefore part of the text. wizardnotes tests the same conditions to decide on a
// heading, so a school added here is covered in both places.
constexpr Note schoollines[] = {
    {WHEN(c.abjurationschool), "  -- Abjuration"}, {WHEN(c.conjurationschool), "  -- Conjuration"},
    {WHEN(c.divinationschool), "  -- Divination"}, {WHEN(c.enchantmentschool), "  -- Enchantment"},
    {WHEN(c.illusionschool), "  -- Illusion"},     {WHEN(c.invocationschool), "  -- Invocation"},
    {WHEN(c.necromancyschool), "  -- Necromancy"}, {WHEN(c.alterationschool), "  -- Alteration"},
    {WHEN(c.alchemyschool), " --Alchemy"},         {WHEN(c.artificeschool), " --Artifice"},
    {WHEN(c.dimensionschool), " --Dimension"},     {WHEN(c.forceschool), " --Force"},
    {WHEN(c.geometryschool), " --Geometry"},       {WHEN(c.mentalschool), " --Mental"},
    {WHEN(c.shadowschool), " --Shadow"},           {WHEN(c.songschool), " --Song"},
};

// The order here is the order on the sheet. Each text brings its own separator, since spherelist
// runs them together on one line.
constexpr std::pair<Flag, std::string_view> spheretexts[] = {
    {&Character::allpriest, "  All; "},
    {&Character::animalpriest, "  Animals; "},
    {&Character::astralpriest, "  Astral; "},
    {&Character::charmpriest, "  Charm; "},
    {&Character::combatpriest, "  Combat; "},
    {&Character::creationpriest, "  Creation; "},
    {&Character::divinationpriest, "  Divination; "},
    {&Character::elementalpriest, "  Elemental (All Elements); "},
    {&Character::firepriest, "  Elemental Fire; "},
    {&Character::airpriest, "  Elemental Air; "},
    {&Character::waterpriest, "  Elemental Water; "},
    {&Character::earthpriest, "  Elemental Earth; "},
    {&Character::guardianpriest, "  Guardianship; "},
    {&Character::healingpriest, "  Healing; "},
    {&Character::necromanticpriest, "  Necromantic; "},
    {&Character::plantpriest, "  Plants; "},
    {&Character::protectionpriest, "  Protection; "},
    {&Character::summoningpriest, "  Summoning; "},
    {&Character::sunpriest, "  Sun; "},
    {&Character::weatherpriest, "  Weather; "},
    {&Character::chaospriest, "  Chaos; "},
    {&Character::lawpriest, "  Law; "},
    {&Character::numberspriest, "  Numbers; "},
    {&Character::thoughtpriest, "  Thought; "},
    {&Character::timepriest, "  Time; "},
    {&Character::travelerspriest, "  Travellers; "},
    {&Character::warpriest, "  War; "},
    {&Character::wardspriest, "  Wards; "},
};

void wizardstudies(const Character& c, Writer& sheet) {
    if (c.shortsheet) return;
    sheet.line('/', c.charactername, " is an erudite student of ", specialties[c.specialty].subject, '.');
}

// For an enchantment specialist the sentence breaks after "self-confident, gregarious," and goes
// on with the second line. Where there is no second line, the last call adds just the full stop to
// the open line.
void specialtypersonality(const Character& c, Writer& sheet) {
    const Specialty& specialty = specialties[c.specialty];
    if (specialty.personality.empty()) return;
    // A necromancer of good alignment gets a kinder wording in place of "bitter, cruel, and
    // weird".
    const bool healer = c.specialty == schoolcode::Necromancer && goodalignments.has(c.alignment);
    sheet.write('/', c.specialtyname, "s tend to be ",
                healer ? "very interested in medical science" : specialty.personality);
    if (!specialty.secondline.empty()) sheet.line();
    sheet.line(specialty.secondline, '.');
}

// Prints one line: the heading, then the text of each sphere whose flag is set. With no flag set
// the heading stands alone.
void spherelist(Character& c, Writer& sheet, std::string_view heading) {
    // This has to come before the loop, which reads the flags as sphereaccess leaves them.
    sphereaccess(c);
    sheet.write(heading);
    for (const auto& [listed, text] : spheretexts) {
        if (c.*listed) sheet.write(text);
    }
    sheet.line();
}

// Reason first holds a wizard back at level 9, where the fifth level of spells begins.
void spelllimits(const Character& c, Writer& sheet) {
    // Returning here also leaves out the chance to learn spells, not only the limit on their
    // level.
    if (c.wizardmax < 9) return;
    sheet.write('/', c.charactername, "'s current Reason of ");
    if (between(c.reason, 18, 25)) {
        sheet.line(c.reason, " indicates that");
        sheet.line("  ", heshe[c.sex], " can learn magician spells of any level.");
    } else {
        sheet.line("only ", c.reason, " limits ", himher[c.sex]);
        // Halving drops the remainder: Reason 9 gives level 4, and 16 and 17 both give level 8. A
        // score below 9 has no limit to show and prints question marks.
        sheet.line("  to magician spells of level ", between(c.reason, 9, 17) ? concat(c.reason / 2, '.') : "???");
    }
    // The same table is read twice, by Knowledge here and by Reason below, so both scores must lie
    // within its range.
    sheet.line("Knowledge ", c.knowledge, " gives a ", learnchance[c.knowledge], "% chance");
    sheet.line("  to learn each new spell (reflected below).");
    sheet.line("  Some referees may think Reason (", learnchance[c.reason], "%) would make more sense.");
}

}  // namespace

void schoolaccesslist(const Character& c, Writer& sheet) {
    writenotes(c, sheet, schoollines);
    sheet.line();
}

void researchlog(Writer& sheet, std::string_view kind) {
    sheet.line(kind, " spell research log");
    sheet.line("  (encouraged; ask referee for instructions):");
    emptylines(sheet, 10);
}

void wizardnotes(Character& c, Writer& sheet) {
    wizardstudies(c, sheet);
    if (c.charclass == classcode::DualClass) sheet.line("/Magicians cannot cast spells while using armor or shield.");
    // The heading is written only if at least one school will follow it. The call after it is
    // unconditional, and with no schools it adds just the empty line.
    if (std::ranges::any_of(schoollines, [&](const Note& school) { return school.when(c); })) {
        sheet.line(c.charactername, " has access to these schools of magic: ");
    }
    schoolaccesslist(c, sheet);
    specialtypersonality(c, sheet);
    // These three tests do not exclude one another: a character who meets several gets a list
    // under each heading, drawn from the same flags.
    if (c.priestlywizard) spherelist(c, sheet, "Priestly wizard --");
    if (hasspecial(c, specialcode::PriestlyPsionicist)) spherelist(c, sheet, "Priestly psionicist -- access to:");
    if (c.isminorpriest) spherelist(c, sheet, "Minor priest -- access to:");

    sheet.line('/', c.charactername, " earns an individual experience award of 100 XP/level");
    sheet.line("  for each appropriate casting of a magician spell.");
    spelllimits(c, sheet);
    sheet.line();
    // Without a specialty the log is headed "/Wizardly spell research log"; otherwise the
    // specialty's name takes the place of the first word.
    researchlog(sheet, c.specialty == schoolcode::NoSpecialty ? "/Wizardly" : c.specialtyname.view());
    // A bard's notes end with an empty line where others get the magician level limit.
    if (c.isbard) return sheet.line();
    levellimit(c, sheet, "magician level ", c.wizardmax,
               {c.intelligence > ordinaryscore ? "  This includes high-intelligence bonus." : ""});
}

}  // namespace stargen::stage4
