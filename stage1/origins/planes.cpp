/*
 * Settles where a Planescape character comes from. planarorprime sets the two flags that decide
 * which later phases run, and chooseplane asks a planar for a home plane. The menu stars the
 * likely planes, which likelyplanes gathers from the race and, for some races, from the element or
 * the alignment. The stars advise and do not restrict the answer.
 */
#include "stage1/origins/planes.h"

#include "core/screens/edge.h"
#include "core/screens/menu.h"
#include "stage1/prompts.h"

namespace stargen::stage1 {
namespace {

using enum racecode;
using enum planecode;

using PlaneSet = CodeSet<planecode>;

// Planes that the races in one row are likely to come from. A race may stand in several rows.
struct LikelyHomes {
    RaceSet races;
    PlaneSet planes;
};

constexpr LikelyHomes byrace[] = {
    {RaceSet::range(Human, Genasi) - RaceSet{Lammasu}, {Outlands}},
    {{HalfElf}, {Arborea, Arcadia, Beastlands, Bytopia, Ysgard}},
    {{Elf}, {Ysgard, Arborea}},
    {{Dwarf, Halfling}, {MtCelestia}},
    {{Gnome}, {Bytopia}},
    {{HalfOrc}, {Acheron}},
    {{HalfOgre, Bugbear, Bullywug, Flind, Gnoll, Minotaur, Ogre}, {Carceri, Abyss, Pandemonium}},
    {{Aarakocra, Centaur}, {Elysium, Beastlands, Arborea}},
    {{Alaghi, LizardFolk, ThriKreen, Wemic}, {Beastlands}},
    {{Giff}, {Acheron, Arcadia}},
    {{Githzerai}, {Limbo}},
    {{Goblin, Hobgoblin, Kobold, Orc}, {Acheron, Baator, Gehenna}},
    {{MongrelFolk}, {Arcadia}},
    {{Satyr}, {Arborea, Beastlands}},
    {{Swanmay}, {Arcadia, MtCelestia, Bytopia, Beastlands, Elysium, Arborea, Ysgard}},
    {{Bariaur}, {Ysgard, Arborea, Elysium, Beastlands}},
    {{Tiefling}, {Abyss, Acheron, Baator, Carceri, Gehenna, GrayWaste, Pandemonium}},
    {{Aasimar}, {Arborea, Arcadia, Beastlands, Bytopia, Elysium, MtCelestia, Ysgard}},
    {{Shedu, Lammasu}, {MtCelestia, Arcadia, Bytopia}},
    {{Githyanki}, {Astral}},
};

// For humans and half-elves.
constexpr ByCode<aligncode, PlaneSet> byalignment{
    {Arcadia, MtCelestia, Bytopia},  // Lawful Good
    {Bytopia, Elysium, Beastlands},  // Neutral Good
    {Beastlands, Arborea, Ysgard},   // Chaotic Good
    {Acheron, Mechanus, Arcadia},    // Lawful Neutral
    {Outlands},                      // True Neutral
    {Ysgard, Limbo, Pandemonium},    // Chaotic Neutral
    {Acheron, Baator, Gehenna},      // Lawful Evil
    {Gehenna, GrayWaste, Carceri},   // Neutral Evil
    {Carceri, Abyss, Pandemonium},   // Chaotic Evil
};

// A Genasi is shown only the planes of its own element among these.
constexpr ByCode<elementcode, PlaneSet> byelement{
    {Air, Lightning, Vacuum},
    {Dust, Earth, Minerals},
    {Ash, Radiance, Fire},
    {Salt, Ice},
};

// A lawful good human gets Outlands from the race table and Arcadia, MtCelestia and Bytopia from
// the alignment table. This needs c.alignment to be set already.
PlaneSet likelyplanes(const Character& c) {
    PlaneSet likely;
    for (const LikelyHomes& row : byrace) {
        // Matching rows add up instead of the first one winning. That is why Lammasu is taken out
        // of the first row: it would otherwise get Outlands besides the planes of its own row.
        if (row.races.has(c.race)) likely = likely | row.planes;
    }
    if (c.race == Genasi) return likely | byelement[c.elementkind];
    return oneof(c.race, {Human, HalfElf}) ? likely | byalignment[c.alignment] : likely;
}

void showplanes(const Character& c, Screen& screen) {
    const PlaneSet likely = likelyplanes(c);
    screen.clear();
    Columns::balanced({1, 41}, planenames.size()).show(screen, planenames.size(), [&](int n) {
        const auto plane = codeof<planecode>(n);
        // Planes that belong to no element group are never hidden; a Genasi sees them with or
        // without a star.
        const bool elemental = std::ranges::any_of(byelement, [&](const PlaneSet& group) { return group.has(plane); });
        const bool hidden = c.race == Genasi && elemental && !likely.has(plane);
        // A hidden plane gives an empty entry, so the others keep their numbers and positions.
        return hidden ? "" : concat(likely.has(plane) ? '*' : ' ', numbered(plane, planenames[plane]));
    });
    screen.writeat(1, 22, "* = Likely origin");
    screen.writeat(1, promptrow, "Choose your home plane: ");
}

}  // namespace

void planarorprime(Character& c, Dialogue& ask) {
    // In the driver, answer 1 leads to both a home plane and a faction, 2 to a faction alone and 3
    // to neither. Both flags are written every time, so no earlier answer lingers.
    const int answer = ask.number(1, 3, [&] { showmenu(ask, {"1.  Planar", "2.  Prime", "3.  Clueless Prime"}); });
    c.planar = answer == 1;
    c.clueless = answer == 3;
}

void chooseplane(Character& c, Dialogue& ask) {
    // A RogueModron gets Mechanus without being asked.
    c.homeplane = c.race == RogueModron ? Mechanus : chooseanycode<planecode>(ask, [&] { showplanes(c, ask); });
    c.homeplanename = planenames[c.homeplane];
}

}  // namespace stargen::stage1
