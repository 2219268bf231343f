/*
 * Works out which classes a character may take by gathering the closed ones and subtracting them
 * from all. The closed set is a union of table rows, some chosen by race and some by conditions on
 * the character, so the order of rows does not matter and no row can reopen what another closes.
 * What is left is then tested against the minimum scores, and for the less common races against
 * the plain classes that others build on. Undead and NonAdventurer stand outside all this and
 * depend on one flag each.
 */
#include "stage1/classes/availability.h"

#include "core/rules/levels.h"
#include "core/rules/races.h"
#include "stage1/classes/minimums.h"
#include "stage1/races/race_tables.h"

namespace stargen::stage1 {
namespace {

using namespace classes;
using enum racecode;
using enum domaincode;
using enum heritagecode;

// Turns a list of what may stay open into the set to close. Being on the list is no promise, as
// another row may still close the class.
constexpr ClassSet only(const ClassSet& open) { return all - open; }
// For rows that spare a few races: unless({Human}) matches every race from Human to Campaign5 but
// Human itself.
constexpr RaceSet unless(const RaceSet& races) { return RaceSet::range(Human, Campaign5) - races; }

// A race's list of combinations and later classes leaves the first fifteen and the psionicist open.
constexpr ClassSet onlylater(const ClassSet& open) {
    // Psionicist lies inside the range and so has to be taken out separately. With an empty list,
    // as for HalfOgre, the whole rest of the range is closed.
    return ClassSet::range(FighterCleric, Gypsy) - ClassSet{Psionicist} - open;
}

constexpr bool onkrynn(const Character& c) { return c.milieu == milieucode::Dragonlance; }
// True when race and class are picked ahead of the scores. The class minimums are then not tested,
// since there is nothing yet to hold against them.
constexpr bool scorestocome(const Character& c) { return c.dicemethod == dicecode::RaceAndClassFirst; }

struct Closing {
    Condition when;
    ClassSet closed;
};

struct RaceClosing {
    RaceSet races;
    ClassSet closed;
};

// clang-format off
constexpr ClassSet triplepsionicists = ClassSet::range(FighterMagicianPsionicist, MagicianThiefPsionicist);
// Closed for everybody, even where a race's own row leaves one open: the elf's row spares the
// triple psionicists, and they are closed all the same.
constexpr ClassSet neveroffered = triplepsionicists | ClassSet{FighterClericThief, ThiefBard, PsionicistBard,
    HumanoidShaman, ShamanWitchdoctor, Witchdoctor};

// Each row stands alone, and the classes of all rows that hold add up. A Pharazian matches two
// domain rows: one closes the clerics, the other the magicians except EarthWizard. For Paridon the
// magicians row holds at any intelligence, while the clerics are closed below 14, and not before
// the scores are known. A bariaur row holds if the set is exactly that one sex, so a set with both
// closes nothing. Exactly one of the two ravenloftnatives rows holds for any character.
constexpr Closing closings[] = {
    // The campaign.
    {WHEN(c.nopsionics), psionicists},
    {WHEN(c.chronokind == chronocode::NotAllowed), {Chronomancer}},
    {WHEN(!c.giantkin), {Runecaster, FighterRunecaster}},
    {WHEN(!c.usespellsmagic), {Dimensionalist, ForceWizard, Mentalist, Artificer, Crusader, Monk, Shaman}},
    {WHEN(!onkrynn(c)), {SolamnicKnight, Tinker}},
    {WHEN(!c.ravenloftnatives), {Avenger, Anchorite, Arcanist, Gypsy}},
    {WHEN(c.ravenloftnatives), bards | ClassSet{Paladin, Druid, IceWizard, Geometrist, ShadowWizard, SongWizard,
        Runecaster, Chronomancer, FighterRunecaster}},
    {WHEN(c.beginner), only({Fighter, Cleric, Magician, Thief, Paladin, Ranger, FighterCleric, FighterMagician,
        FighterThief})},

    // A career under way.
    {WHEN(hasphase(c, {Bard, Druid})), {Paladin}},
    {WHEN(hasphase(c, {Druid})), {Ranger}},
    {WHEN(hasphase(c, {Paladin, Ranger})), {Druid}},

    // The kind within a race, and the races that differ on Krynn.
    {WHEN(c.bariaursexes == CodeSet{sexcode::Male}), {Magician}},
    {WHEN(c.bariaursexes == CodeSet{sexcode::Female}), {Paladin, Ranger}},
    {WHEN(c.elementkind == elementcode::Air), only({Fighter, Cleric, Magician, FighterCleric, FighterMagician,
        AirWizard})},
    {WHEN(c.elementkind == elementcode::Earth), only({Fighter, Cleric, Magician, EarthWizard})},
    {WHEN(c.elementkind == elementcode::Fire), only({Fighter, Cleric, Magician, FireWizard})},
    {WHEN(c.elementkind == elementcode::Water), only({Fighter, Cleric, Magician, Thief, FighterCleric, FighterThief,
        Bard, WaterWizard})},
    {WHEN(onkrynn(c) && c.race == Minotaur), only({Fighter, Cleric, Magician, Paladin, Ranger, FighterCleric,
        FighterMagician})},
    {WHEN(onkrynn(c) && c.race == HalfElf), only({Fighter, Cleric, Magician, Thief, Paladin, Ranger, FighterThief, Bard,
        SolamnicKnight})},
    {WHEN(!onkrynn(c) && oneof(c.race, {HalfElf, Minotaur})), {Paladin}},

    // The groups that are closed to the race.
    {WHEN(racemaximum(c, c.race, levelgroup::Warrior) == 0), fighters},
    {WHEN(racemaximum(c, c.race, levelgroup::Priest) == 0), clerics},
    {WHEN(racemaximum(c, c.race, levelgroup::Rogue) == 0), thieves},
    {WHEN(racemaximum(c, c.race, levelgroup::Wizard) == 0), magicians},

    // The domain of origin.
    {WHEN(oneof(c.domain, {AbberNomad, Sebuan})), only({Fighter, Ranger})},
    {WHEN(c.domain == Cavitus), only({Fighter, Avenger})},
    {WHEN(c.domain == Falkovnian), fighters},
    {WHEN(oneof(c.domain, {GHenna, HarAkir, Lamordia, Pharazian, SecondPharazian})), clerics},
    {WHEN(c.domain == Sithican), clerics - ClassSet{Shaman}},
    {WHEN(c.domain == Paridon && !scorestocome(c) && c.intelligence < 14), clerics},
    {WHEN(oneof(c.domain, {Odiare, Tepestani})), magicians},
    {WHEN(c.domain == Vechor && c.constitution < 15), magicians},
    {WHEN(oneof(c.domain, {Paridon, Pharazian})), magicians - ClassSet{EarthWizard}},
    {WHEN(oneof(c.domain, {Kalidnay, Odiare})), {Gypsy}},
    {WHEN(oneof(c.domain, {Dementlieu, Odiare})), rangers},

    // The tribe.
    {WHEN(c.heritage == Kamil), clerics | magicians},
    {WHEN(c.heritage == Corvara), clerics},
    {WHEN(oneof(c.heritage, {Canjar, Zarovan})), fighters | clerics | thieves},
    {WHEN(c.ishalfvistani && c.sex == sexcode::Male), {Diviner}},
};

// Looked up for every race, in any setting. A race may stand in several rows, as HalfOrc does, and
// loses what any of them closes. The row of HalfElf closes just Mentalist, so its combinations are
// left to the other tables. A race with no row loses nothing here.
constexpr RaceClosing byrace[] = {
    {{Bariaur}, {Thief, FighterPsionicist, ThiefPsionicist}},
    {{RogueModron}, only({Fighter, Magician})},
    {{Githyanki}, only(schoolspecialists | elementalists | ClassSet{Fighter, Magician, FighterIllusionist, Psionicist,
        FighterPsionicist, WildMage})},
    {{HalfOgre, AnimalFolk}, onlylater({})},
    {{Human}, onlylater(elementalists | ClassSet{Bard, IceWizard, WildMage, Alchemist, Geometrist, ShadowWizard,
        SongWizard, Runecaster, Chronomancer, Dimensionalist, ForceWizard, Mentalist, Artificer, Crusader, Monk, Shaman,
        SolamnicKnight, Avenger, Anchorite, Arcanist, Gypsy})},
    {{HalfElf}, {Mentalist}},
    {{Elf}, onlylater(elementalists | triplepsionicists | ClassSet{FighterCleric, FighterMagician, FighterThief,
        ClericMagician, MagicianThief, FighterMagicianThief, RangerCleric, RangerMagician, RangerThief, IceWizard,
        FighterPsionicist, ThiefPsionicist, WildMage, ClericPsionicist, MagicianPsionicist, RangerPsionicist,
        Geometrist, SongWizard, Chronomancer})},
    {{Dwarf, Halfling}, onlylater({FighterCleric, FighterThief, ClericThief, FighterPsionicist, ThiefPsionicist,
        ClericPsionicist, FighterThiefPsionicist, FighterClericPsionicist, ClericThiefPsionicist, Avenger})},
    {{Gnome}, onlylater({FighterCleric, FighterThief, FighterIllusionist, ClericThief, IllusionistThief,
        FighterPsionicist, ThiefPsionicist, ClericIllusionist, ClericPsionicist, MagicianPsionicist, Alchemist,
        Artificer})},
    {{HalfOrc}, onlylater({FighterCleric, FighterThief, ClericThief, IllusionistThief, RangerCleric, RangerThief,
        FighterPsionicist, ThiefPsionicist, ClericPsionicist, FighterThiefPsionicist, FighterClericPsionicist,
        ClericThiefPsionicist})},
    {RaceSet{HalfOrc} | RaceSet::range(Aarakocra, Voadkyn), {FighterClericMagician, FighterMagicianThief}},
};

// For the built-in races, but not for Krynn's own on Krynn.
constexpr RaceClosing byordinaryrace[] = {
    {unless({Human, Dwarf}), {Avenger}},
    {unless({Human}), {Anchorite, Arcanist}},
    {unless({Human, HalfElf}), {SolamnicKnight, Gypsy}},
    {unless({TinkerGnome}), {Tinker}},
    {{Githzerai, Satyr}, {Cleric}},
    {{Dwarf, Gnome, Halfling, HalfOgre, Aarakocra, Alaghi, Bugbear, Bullywug, Flind, Giff, Githzerai, Gnoll, Goblin,
        Hobgoblin, Kobold, LizardFolk, MongrelFolk, Ogre, Orc, Wemic}, {Ranger}},
    {unless({Human, HalfElf, Minotaur, Tiefling, Aasimar, Shedu, Lammasu}), {Paladin}},
    {unless({Human, HalfElf, Elf, Tiefling, Aasimar, Githyanki}), {Abjurer, Invoker, Necromancer, WildMage, Crusader}},
    {{Elf, Dwarf, Gnome, Halfling, HalfOrc, HalfOgre, Bugbear, Flind, Giff, Githzerai, Gnoll, Goblin, Hobgoblin, Kobold,
        MongrelFolk, Orc, Satyr, Firbolg, Verbeeg, Voadkyn}, {Druid}},
    {unless({Human, HalfElf, Centaur, MongrelFolk, Wemic, Tiefling, Aasimar}), {Bard}},
    {RaceSet::range(Elf, Bariaur) | RaceSet::range(Shedu, Voadkyn) | RaceSet{AnimalFolk},
     {Conjuror, Transmuter, Dimensionalist, ForceWizard, Monk, Shaman}},
    {{Dwarf, Gnome, Halfling, HalfOrc, HalfOgre, Aarakocra, Alaghi, Bugbear, Bullywug, Flind, Giff, Gnoll, Goblin,
        Hobgoblin, Kobold, LizardFolk, Ogre, Orc, Satyr, Swanmay, ThriKreen, Wemic, Lammasu, Firbolg},
     elementalists | ClassSet{Magician, Diviner, Enchanter}},
    {{AnimalFolk}, {Diviner, Enchanter}},
    {{HalfOgre, Alaghi, Centaur, Ogre, Swanmay, ThriKreen, Wemic}, {Thief}},
    {unless({Human, Gnome, Tiefling, Aasimar, Githyanki}), {Illusionist, Artificer}},
    {unless({Gnome, Githyanki}), {FighterIllusionist, IllusionistThief, ClericIllusionist}},
    {unless({Human, HalfElf, Gnome, Tiefling, Aasimar}), {Alchemist}},
    {unless({Human, HalfElf, Elf, Tiefling, Aasimar}), {Geometrist, SongWizard}},
    {unless({Human, Tiefling, Aasimar}), {ShadowWizard, Mentalist}},
    {unless({Firbolg, Verbeeg, Voadkyn}), {Runecaster, FighterRunecaster}},
    {unless({Human, HalfElf, Elf}), {Chronomancer}},
};

// Every row is a full list of what may stay open, so a race belongs in one row: standing in two,
// it would keep just the classes on both lists. The range for IrdaOgre follows the order of
// classcode, so a class inserted between Fighter and Transmuter would be on its list as well.
constexpr RaceClosing bykrynnrace[] = {
    {{SilvanestiElf}, only(schoolspecialists | ClassSet{Fighter, Cleric, Magician, Paladin, Ranger, FighterMagician})},
    {{QualinestiElf}, only(schoolspecialists | ClassSet{Fighter, Cleric, Magician, Paladin, Ranger, FighterMagician,
        Bard})},
    {{KagonestiElf}, only({Fighter, Cleric, Thief, Ranger, FighterThief})},
    {{DargonestiElf, DimernestiElf}, only({Fighter, Cleric, Magician, Enchanter, FighterMagician})},
    {{ChaasiElf}, only({Fighter, Cleric, Magician, Paladin, Ranger, FighterMagician})},
    {{AgharDwarf}, only({Fighter, Cleric, Thief})},
    {{HylarDwarf, ThiewarDwarf, DaergarDwarf, FienawarDwarf}, only({Fighter, Cleric, Thief, Paladin})},
    {{NyglaiDwarf}, only({Fighter, Cleric, Thief, Paladin, Bard})},
    {{NeidarDwarf}, only({Fighter, Cleric, Thief, Ranger})},
    {{ZakharDwarf}, only({Fighter, Cleric, Paladin, FighterCleric})},
    {{Kender}, only({Fighter, Cleric, Thief, FighterThief, ClericThief, RangerThief})},
    {{JarakSinn, Bakali}, only({Fighter, Cleric})},
    {{IrdaOgre}, only(ClassSet::range(Fighter, Transmuter))},
    {{KrynnGnomoi}, only({Fighter, Cleric, Thief, Paladin, Ranger, Invoker, FighterThief, FighterIllusionist})},
    {{TinkerGnome}, only({Fighter, Cleric, Thief, Tinker})},
};
// clang-format on

ClassSet closedto(racecode race, std::span<const RaceClosing> table) {
    ClassSet closed;
    for (const RaceClosing& row : table) {
        if (row.races.has(race)) closed = closed | row.closed;
    }
    return closed;
}

ClassSet closedclasses(const Character& c) {
    ClassSet closed = neveroffered | closedto(c.race, byrace);
    // Krynn's own races use their table on Krynn alone; elsewhere they are treated like the other
    // built-in races. A campaign race gets neither table, so its classes are closed by the common
    // rows before this and the conditions after it.
    if (onkrynn(c) && krynnraces.has(c.race)) {
        closed = closed | closedto(c.race, bykrynnrace);
    } else if (!iscampaignrace(c.race)) {
        closed = closed | closedto(c.race, byordinaryrace);
    }
    for (const Closing& row : closings) {
        if (row.when(c)) closed = closed | row.closed;
    }
    return closed;
}

// Beyond the eight common races, a class that builds on a plain class is open only if that one is.
ClassSet withoutunfounded(const Character& c, ClassSet open) {
    // Each test sees what the earlier ones removed, so if dropping a group takes Ranger or Bard
    // with it, the classes that build on those go too.
    if (!open.has(Fighter)) open = open - fighters;
    if (!open.has(Cleric)) open = open - clerics;
    if (!open.has(Magician)) open = open - magicians;
    if (!open.has(Thief)) open = open - thieves;
    if (!open.has(Ranger)) open = open - rangers;
    // While the scores are to come, a closed Bard does not take the rest of the bards with it.
    if (!open.has(Bard) && !scorestocome(c)) open = open - bards;
    return open;
}

}  // namespace

ClassSet classavailability(const Character& c) {
    // Both are taken out here so that the tests below do not touch them; they return at the end by
    // their own flags.
    ClassSet open = all - closedclasses(c) - ClassSet{Undead, NonAdventurer};
    for (const classcode charclass : every<classcode>) {
        if (open.has(charclass) && !scorestocome(c) && !meets(c, classminimums(charclass, c.race)))
            open.remove(charclass);
    }
    // This relies on the common races coming first in racecode, up to HalfOgre. It must follow the
    // test of the minimums: a Goblin whose scores miss those of Thief has lost Thief by now, and
    // so loses all of thieves here.
    if (c.race > HalfOgre) open = withoutunfounded(c, open);

    // Added last, so that neither the beginner's list nor a race's can take them away.
    if (c.undeadpcs) open.add(Undead);
    if (c.isnonplayer) open.add(NonAdventurer);
    return open;
}

}  // namespace stargen::stage1
