/*
 * Writes the priest spell sections of the sheet for clerics, paladins, knights and rangers through
 * one shared routine, priestsection. Each public function passes it a record with the caster code,
 * the wording and a function that sets the sphere access. The routine works on its own copy of the
 * character, so the access set for one section does not reach the next. Access comes first, then
 * the list of open spheres, and then, unless the sheet is short, the spells level by level.
 */
#include "stage5/spells/priest_sections.h"

#include <string>

#include "core/rules/spheres.h"
#include "stage5/spells/priest_lists.h"
#include "stage5/spells/spell_levels.h"

namespace stargen::stage5 {
namespace {

using enum spherecode;

struct SphereLine {
    spherecode sphere;
    std::string_view text;
};

// The rows stand in the order in which the spheres are printed. Each is matched to its flags by
// its code, so the order here need not follow spherecode.
constexpr SphereLine spherelines[] = {
    {All, "  All"},
    {Animal, "  Animals"},
    {Astral, "  Astral"},
    {Charm, "  Charm"},
    {Combat, "  Combat"},
    {Creation, "  Creation"},
    {Divination, "  Divination"},
    {Elemental, "  Elemental (All Elements)"},
    {Fire, "  Elemental Fire"},
    {Air, "  Elemental Air"},
    {Water, "  Elemental Water"},
    {Earth, "  Elemental Earth"},
    {Guardian, "  Guardianship"},
    {Healing, "  Healing"},
    {Necromantic, "  Necromantic"},
    {Plant, "  Plants"},
    {Protection, "  Protection"},
    {Summoning, "  Summoning"},
    {Sun, "  Sun"},
    {Weather, "  Weather"},
    {Chaos, "  Chaos"},
    {Law, "  Law"},
    {Numbers, "  Numbers"},
    {Thought, "  Thought"},
    {Time, "  Time"},
    {Travelers, "  Travellers"},
    {War, "  War"},
    {Wards, "  Wards"},
};

// What tells the four sections apart.
struct PriestSection {
    castercode caster;
    std::string_view classword, heading;
    // Sets the minor and major flags of every sphere on the section's own copy, before anything is
    // written.
    void (*access)(Character&);
};

// A warrior has major access to every sphere that it has at all.
void rangersphereaccess(Character& c) {
    // The assignment runs from right to left and overwrites both flags, so access that the
    // character holds in another way is dropped. Paladins and knights read the same ranger flags.
    for (const SphereFlags& sphere : sphereflags) c.*sphere.minor = c.*sphere.major = c.*sphere.ranger;
}

// In Kalidnay a ranger has the element of the sect in place of Animal and Plant.
void nativerangeraccess(Character& c) {
    if (c.domain == domaincode::Kalidnay) {
        c.animalranger = c.plantranger = false;
        // An element that is already open stays open, whatever the concern.
        c.earthranger |= c.concernearth;
        c.fireranger |= c.concernfire;
        c.airranger |= c.concernwind;
        c.waterranger |= c.concernfreshwater;
    }
    // This copies the ranger flags into the minor and major ones, so the changes for Kalidnay have
    // to be made before it.
    rangersphereaccess(c);
}

void ravenlegend(const Character& c, Writer& sheet) {
    if (c.ravenloftwarnings)
        sheet.line("  Ravenloft warnings are [bracketed]", "   ", powersmark, " Ravenloft Powers Check!");
}

void spherechoices(const Character& c, std::string_view classword, Writer& sheet) {
    sheet.line('/', c.charactername, " selects ", classword, " spells from the following:");
    for (const auto& [sphere, text] : spherelines) {
        const SphereFlags& flags = sphereflags[sphere];
        // The minor flag decides whether a sphere is listed at all; the major flag only removes
        // the "(minor)" note.
        if (c.*flags.minor) sheet.line(text, " sphere", c.*flags.major ? "" : " (minor)");
    }
    if (c.focus > focuscode::Generic) sheet.line("  ", focusnames[c.focus], " focus");
    if (c.namedsects) sheet.line("  ", c.focusname, " concerns");
    sheet.line();
    sheet.line(c.newclericspells ? "   The 1994 revision of the cleric spell lists was mostly used."
                                 : "These mostly follow the \"Player's Handbook\".");
    sheet.line();
}

std::string allowance(const Character& c, castercode caster, int spelllevel) {
    // Only a cleric section can lack a figure, when the character is neither a priest nor has
    // udpriestspells. The count may be 0: Wisdom 16 falls short of the 17 needed for sixth-level
    // spells.
    if (caster != castercode::Cleric || c.ispriest || c.udpriestspells) {
        return concat("Choose ", numberwords[dailyspells(c, caster, spelllevel)], "per day");
    }
    return c.priestlywizard ? "Substitute for Magician spells" : "Ask referee how many per day";
}

void priestsection(Character c, const PriestSection& section, Writer& sheet) {
    section.access(c);
    ravenlegend(c, sheet);
    spherechoices(c, section.classword, sheet);
    if (c.shortsheet) return;

    // A cleric's lists have an empty line after each, and a warrior's one before.
    const bool clerical = section.caster == castercode::Cleric;
    // Priest computes its flags from the sphere access when it is built, so it must follow the
    // access call. One object serves all the levels, because it remembers which spells were
    // already listed early.
    Priest priest{c};
    for (int spelllevel = 1; spelllevel <= lastlistedlevel(c, section.caster); ++spelllevel) {
        if (!clerical) sheet.line();
        sheet.line('/', ordinalwords[spelllevel], section.heading, c.charactername, ": ",
                   allowance(c, section.caster, spelllevel));
        sheet.line();
        priestspelllevel(priest, spelllevel, sheet);
        if (clerical) sheet.line();
    }
    // Closes a warrior's last list, which has no empty line of its own yet.
    sheet.line();
}

}  // namespace

void clericspells(const Character& c, Writer& sheet) {
    priestsection(c, {castercode::Cleric, "cleric", "level clerical spells for ", sphereaccess}, sheet);
}

void paladinspells(const Character& c, Writer& sheet) {
    priestsection(c, {castercode::Paladin, "Paladin", "level paladin spells for ", rangersphereaccess}, sheet);
}

void knightspells(const Character& c, Writer& sheet) {
    priestsection(c, {castercode::Knight, "Soolamnic Knight", "level Solamnic Knight spells for ", rangersphereaccess},
                  sheet);
}

void rangerspells(const Character& c, Writer& sheet) {
    priestsection(c, {castercode::Ranger, "ranger", "level ranger spells for ", nativerangeraccess}, sheet);
}

}  // namespace stargen::stage5
