#include "stage2/specials/spell_access.h"

#include "core/rules/levels.h"
#include "core/rules/spheres.h"

namespace stargen::stage2 {
namespace {

using enum spherecode;

struct SphereName {
    spherecode sphere;
    std::string_view name;
};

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

// A list that runs on over several lines, keeping count of its column.
class ListLines {
public:
    ListLines(const Character& c, Writer& out) : c_(c), out_(out) {}

    void write(std::string_view text) {
        out_.write(text);
        column_ += static_cast<int>(text.size());
    }

    void end() {
        out_.line();
        column_ = 1;
    }

    // Breaks the line past `lastcolumn`, or before a next item that would run past the edge of the screen.
    void wrap(int lastcolumn = 60, std::string_view next = "") {
        if (column_ <= lastcolumn && column_ + std::ssize(next) <= Console::width) return;
        end();
        write(concat("  ", indent(c_), indent(c_)));
    }

private:
    const Character& c_;
    Writer& out_;
    int column_ = 1;
};

// The spheres of a table that the character has in one way, each followed by its `ending`.
void listspheres(const Character& c, Writer& out, const auto& table, Flag SphereFlags::*access, auto ending) {
    const auto held = [&](const SphereName& row) { return c.*(sphereflags[row.sphere].*access); };
    ListLines list(c, out);
    list.write(concat("  ", indent(c)));
    if (std::ranges::none_of(table, held)) {
        list.write("  None.  Is this really what you want?");
        list.end();
    }
    for (const SphereName& row : table) {
        if (!held(row)) continue;
        const std::string item = concat(row.name, ending(row.sphere));
        list.wrap(row.sphere == Elemental ? 50 : Console::width, item);
        list.write(item);
        list.wrap();
    }
    list.end();
}

}  // namespace

void showpriestspheres(const Character& c, Writer& out) {
    out.line(indent(c), "Priest Spheres: ");
    listspheres(c, out, priestspheres, &SphereFlags::priest,
                [&](spherecode sphere) { return concat(c.*sphereflags[sphere].priestmajor ? "" : " (minor)", "; "); });
}

void showrangerspheres(const Character& c, Writer& out) {
    out.line(indent(c), c.isranger ? "Ranger " : "", c.ispaladin ? "Paladin " : "", "Spheres: ");
    listspheres(c, out, rangerspheres, &SphereFlags::ranger, [](spherecode) { return ""; });
}

void showschools(const Character& c, Writer& out) {
    if (oneof(c.charclass, {classcode::Runecaster, classcode::FighterRunecaster})) return;
    if (!isdualclassed(c) && !c.iswizard && !c.wizardlypriest && !c.isminorwizard) return;

    const auto held = [&](const SchoolName& row) { return c.*row.open; };
    out.line(indent(c), "Schools: ");
    if (std::ranges::none_of(schools, held)) out.line("  None.  Is this what you really want?");
    ListLines list(c, out);
    list.write(indent(c));
    for (const SchoolName& row : schools) {
        if (!held(row)) continue;
        list.write(row.name);
        list.wrap();
    }
    list.end();
}

}  // namespace stargen::stage2
