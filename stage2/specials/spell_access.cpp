/*
 * Writes the spheres and schools open to a character as wrapped lists of fixed texts. Each table
 * row pairs a sphere or school with its text, and table order is the order on screen. The two
 * sphere functions hand listspheres their own table, flag and ending, while showschools runs its
 * own loop. All three set a dual-class character's list further in through indent and take their
 * row breaks from listbreaks.
 */
#include "stage2/specials/spell_access.h"

#include <optional>

#include "core/rules/levels.h"
#include "core/rules/spheres.h"
#include "core/screens/edge.h"

namespace stargen::stage2 {
namespace {

using enum spherecode;

struct SphereName {
    spherecode sphere;
    std::string_view name;
};

// The separator is left out here, unlike in rangerspheres, because showpriestspheres may have to
// put " (minor)" between the name and the semicolon.
constexpr SphereName priestspheres[] = {
    {All, "All"},
    {Animal, "Animals"},
    {Astral, "Astral"},
    {Charm, "Charm"},
    {Chaos, "Chaos"},
    {Combat, "Combat"},
    {Creation, "Creation"},
    {Divination, "Divination"},
    {Elemental, "Elemental -- All Four"},
    {Air, "Elemental -- Air"},
    {Fire, "Elemental -- Fire"},
    {Earth, "Elemental -- Earth"},
    {Water, "Elemental -- Water"},
    {Guardian, "Guardianship"},
    {Healing, "Healing"},
    {Law, "Law"},
    {Necromantic, "Necromantic"},
    {Numbers, "Numbers"},
    {Plant, "Plants"},
    {Protection, "Protection"},
    {Summoning, "Summoning"},
    {Sun, "Sun"},
    {Thought, "Thought"},
    {Time, "Time"},
    {Travelers, "Travel"},
    {War, "War"},
    {Wards, "Wards"},
    {Weather, "Weather"},
};

// Each text carries its own "; ", so showrangerspheres passes an empty ending. The order differs
// from priestspheres as well: Chaos comes before Charm here.
constexpr SphereName rangerspheres[] = {
    {All, "All; "},
    {Animal, "Animals; "},
    {Astral, "Astral; "},
    {Chaos, "Chaos; "},
    {Charm, "Charm; "},
    {Combat, "Combat; "},
    {Creation, "Creation; "},
    {Divination, "Divination; "},
    {Elemental, "Elemental (All Four); "},
    {Air, "Elemental Air; "},
    {Fire, "Elemental Fire; "},
    {Earth, "Elemental Earth; "},
    {Water, "Elemental Water; "},
    {Guardian, "Guardianship; "},
    {Healing, "Healing; "},
    {Law, "Law; "},
    {Necromantic, "Necromantic; "},
    {Numbers, "Numbers; "},
    {Plant, "Plants; "},
    {Protection, "Protection; "},
    {Summoning, "Summoning; "},
    {Sun, "Sun; "},
    {Thought, "Thought; "},
    {Time, "Time; "},
    {Travelers, "Travel; "},
    {War, "War; "},
    {Wards, "Wards; "},
    {Weather, "Weather; "},
};

struct SchoolName {
    Flag open;
    std::string_view name;
};

// Each text starts with a space and ends with a semicolon, so showschools can write them one after
// another with nothing between.
constexpr SchoolName schools[] = {
    {&Character::abjurationschool, " Abjuration;"},
    {&Character::alchemyschool, " Alchemy;"},
    {&Character::alterationschool, " Alteration;"},
    {&Character::artificeschool, " Artifice;"},
    {&Character::conjurationschool, " Conjuration;"},
    {&Character::dimensionschool, " Dimension;"},
    {&Character::divinationschool, " Divination;"},
    {&Character::enchantmentschool, " Enchantment;"},
    {&Character::forceschool, " Force;"},
    {&Character::geometryschool, " Geometry;"},
    {&Character::illusionschool, " Illusion;"},
    {&Character::invocationschool, " Invocation;"},
    {&Character::mentalschool, " Mental;"},
    {&Character::necromancyschool, " Necromancy;"},
    {&Character::shadowschool, " Shadow;"},
    {&Character::songschool, " Song;"},
};

std::string_view indent(const Character& c) { return isdualclassed(c) ? "  " : ""; }

// The lists of spheres and schools go on under their first item, and an item that ends past this column ends its row.
constexpr int lastspherecolumn = 60;

// Without a last column, an item may start anywhere that it fits.
Breaks listbreaks(const Character& c, std::optional<int> lastcolumn = lastspherecolumn) {
    // The indent text is two characters long for a dual-class character, which gives textindent +
    // 4; for others it is empty and adds nothing.
    Breaks breaks{.indent = textindent + 2 * static_cast<int>(indent(c).size())};
    if (lastcolumn) breaks.lastcolumn = *lastcolumn;
    return breaks;
}

// The spheres of a table that the character has in one way, each followed by its `ending`.
void listspheres(const Character& c, Writer& out, const auto& table, Flag SphereFlags::*access, auto ending) {
    // Two member pointers are followed in turn: access picks the priest or ranger flag from the
    // sphere's entry, and that flag picks the field to read in the character.
    const auto held = [&](const SphereName& row) { return c.*(sphereflags[row.sphere].*access); };
    out.write("  ", indent(c));
    if (std::ranges::none_of(table, held)) out.line("  None.  Is this really what you want?");
    for (const SphereName& row : table) {
        if (!held(row)) continue;
        // The ending is joined on before the break is decided, so that the item is measured whole,
        // as "Charm (minor); " and not just "Charm".
        const std::string item = concat(row.name, ending(row.sphere));
        // Elemental has the longest name in both tables and gets a column limit of its own; the
        // others pass nullopt and keep the default of Breaks.
        breakbefore(out, item,
                    listbreaks(c, row.sphere == Elemental ? std::optional(lastlongitemcolumn) : std::nullopt));
        out.write(item);
        // This check has to follow the write, since it depends on the column where the item ended.
        breakpast(out, listbreaks(c));
    }
    out.line();
}

}  // namespace

void showpriestspheres(const Character& c, Writer& out) {
    out.line(indent(c), "Priest Spheres: ");
    listspheres(c, out, priestspheres, &SphereFlags::priest,
                [&](spherecode sphere) { return concat(c.*sphereflags[sphere].priestmajor ? "" : " (minor)", "; "); });
}

void showrangerspheres(const Character& c, Writer& out) {
    // A character with both flags gets "Ranger Paladin Spheres: ", and one with neither gets just
    // "Spheres: ".
    out.line(indent(c), c.isranger ? "Ranger " : "", c.ispaladin ? "Paladin " : "", "Spheres: ");
    listspheres(c, out, rangerspheres, &SphereFlags::ranger, [](spherecode) { return ""; });
}

void showschools(const Character& c, Writer& out) {
    if (oneof(c.charclass, {classcode::Runecaster, classcode::FighterRunecaster})) return;
    // A dual-class character passes even with none of the three flags set, and may then be told
    // that no school is open.
    if (!isdualclassed(c) && !c.iswizard && !c.wizardlypriest && !c.isminorwizard) return;

    const auto held = [&](const SchoolName& row) { return c.*row.open; };
    out.line(indent(c), "Schools: ");
    if (std::ranges::none_of(schools, held)) out.line("  None.  Is this what you really want?");
    out.write(indent(c));
    for (const SchoolName& row : schools) {
        if (!held(row)) continue;
        out.write(row.name);
        breakpast(out, listbreaks(c));
    }
    out.line();
}

}  // namespace stargen::stage2
