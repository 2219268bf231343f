/*
 * Looks up the areas that a character's race, wizard specialty or faction favours, using tables
 * that map sets of codes to sets of areas. The public functions first rule out named sects, and
 * for factions any milieu but Planescape, then search a table through favouredby. An empty result
 * means no favourite. The rules for offered areas list these sets late, so a favourite protects an
 * area from later drops but does not bring back one already dropped.
 */
#include "stage2/priests/favourites.h"

namespace stargen::stage2 {
namespace {

using enum focuscode;

template <Code C>
struct Favoured {
    // A set, so that several codes can share one row, as HalfElf and Elf do.
    CodeSet<C> by;
    FocusSet areas;
};

constexpr Favoured<racecode> byrace[] = {
    {{racecode::HalfElf, racecode::Elf}, {Animals, Beauty, Freedom, Nature, Stars, Wilderness}},
    {{racecode::Dwarf}, {Earth, Guardianship, Metalworking}},
    {{racecode::Gnome}, {Crafts, Nature, Trickery}},
    {{racecode::Halfling}, {Agriculture, Crafts, Guardianship}},
    {{racecode::HalfOrc, racecode::HalfOgre, racecode::Bugbear, racecode::Flind, racecode::Gnoll, racecode::Hobgoblin,
      racecode::Minotaur, racecode::Ogre, racecode::Orc},
     {Hate, Ignorance, Strength, Theft, War, Wilderness}},
    {{racecode::Aarakocra}, {Nature, Wind}},
    {{racecode::Alaghi, racecode::Centaur, racecode::Swanmay}, {Animals, Fertility, Hunting, Nature, Wilderness}},
    {{racecode::Bullywug}, {Freedom, FreshWater}},
    {{racecode::Giff}, {War}},
    {{racecode::Goblin, racecode::Kobold}, {Theft, War}},
    {{racecode::LizardFolk}, {Fertility, Greed}},
    {{racecode::MongrelFolk}, {Peace, Philosophy, Wilderness}},
    {{racecode::ThriKreen}, {Hunting, Wilderness}},
    {{racecode::Wemic}, {Animals, Strength, Wilderness}},
    {{racecode::Bariaur}, {Freedom}},
    {{racecode::Tiefling}, {Cold, Darkness}},
    {{racecode::Aasimar}, {Kindness, Light, Missions, Philosophy, Repentance}},
    {{racecode::Shedu, racecode::Lammasu}, {Kindness, Philosophy}},
};

// Consulted for Genasi alone. Air has no Storms here, but an air Genasi can still be offered it,
// because the element rule in eligibility.cpp lists Storms earlier.
constexpr Favoured<elementcode> byelement[] = {
    {{elementcode::Air}, {Sky, Wind}},
    {{elementcode::Earth}, {Earth, Metalworking}},
    {{elementcode::Fire}, {Fire, Metalworking}},
    {{elementcode::Water}, {Fishing, FreshWater, Oceans}},
};

// Animals is left out of the rows because kindredfavourites adds it for all animal folk, even
// those whose group has no row.
constexpr Favoured<animalcode> byanimal[] = {
    {{animalcode::Cat}, {Freedom, Hunting}},
    {{animalcode::Crab}, {Sky, Strength}},
    {{animalcode::Crane}, {Sky, Wind}},
    {{animalcode::Dog}, {Guardianship, Hunting}},
    {{animalcode::Duck}, {FreshWater, Sky}},
    {{animalcode::Fox}, {Theft, Trickery}},
    {{animalcode::Goldfish}, {Beauty, FreshWater}},
    {{animalcode::Monkey}, {Knowledge, Trickery}},
    {{animalcode::Rabbit}, {Fertility, Love}},
    {{animalcode::Raccoon}, {Fishing, Hunting}},
    {{animalcode::Rat}, {Darkness, Trickery}},
    {{animalcode::Sparrow}, {MusicAndDance, Sky}},
};

// Enchanter, Illusionist, Necromancer and WaterWizard do not favour Magic, so a specialist of
// these who is bound to its favourites has Magic only if some other rule lists it.
constexpr Favoured<schoolcode> byspecialty[] = {
    {{schoolcode::Abjurer}, {Healing, Magic}},
    {{schoolcode::AirWizard}, {Magic, Wind}},
    {{schoolcode::Alchemist}, {Crafts, Knowledge, Magic, Nature}},
    {{schoolcode::Transmuter}, {Crafts, Magic}},
    {{schoolcode::Conjuror}, {Knowledge, Magic}},
    {{schoolcode::Diviner}, {Magic, Oracles}},
    {{schoolcode::EarthWizard}, {Earth, Magic}},
    {{schoolcode::Enchanter}, {Art, Beauty, Love, Lust, Madness}},
    {{schoolcode::FireWizard}, {Fire, Magic}},
    {{schoolcode::Geometrist}, {Knowledge, Magic}},
    {{schoolcode::IceWizard}, {Cold, Magic}},
    {{schoolcode::Illusionist}, {Art, Beauty, Trickery}},
    {{schoolcode::Invoker}, {Magic, War}},
    {{schoolcode::Necromancer}, {Death, Disease, Healing}},
    {{schoolcode::ShadowWizard}, {Darkness, Magic}},
    {{schoolcode::SongWizard}, {Magic, MusicAndDance}},
    {{schoolcode::WaterWizard}, {Fishing, FreshWater, Oceans}},
    {{schoolcode::WildMage}, {Magic}},
};

// These areas are listed after the alignment rules have run. A Doomguard who is not evil therefore
// does not gain Misfortune, which has been dropped by then, but keeps Cold and Darkness, which
// byfaction in eligibility.cpp lists early.
constexpr Favoured<factioncode> byfaction[] = {
    {{factioncode::Athar}, {Knowledge, Strength}},
    {{factioncode::BelieversOfTheSource}, {Knowledge, Metalworking, Strength}},
    {{factioncode::BleakCabal}, {Apathy, Kindness}},
    {{factioncode::Doomguard}, {Cold, Darkness, Misfortune, War}},
    {{factioncode::DustFolk}, {Death}},
    {{factioncode::Fated}, {Commerce, Strength, Wealth}},
    {{factioncode::FraternityOfOrder}, {Justice, Knowledge}},
    {{factioncode::FreeLeague}, {Freedom}},
    {{factioncode::Harmonium}, {Guardianship, Justice, Kindness, Missions, Repentance}},
    {{factioncode::Mercykillers}, {Guardianship, Justice}},
    {{factioncode::RevolutionaryLeague}, {Freedom, Hate, Trickery}},
    {{factioncode::SignOfOne}, {Generic}},
    {{factioncode::SocietyOfSensation}, {Art, Beauty, MusicAndDance}},
    {{factioncode::TranscendentOrder}, {Freedom, Madness}},
    {{factioncode::Dispossessed}, {Hate, Vengeance}},
    {{factioncode::RingGivers}, {Kindness}},
    {{factioncode::Converts}, {Philosophy}},
    {{factioncode::OrderOfPlanesMilitant}, {Guardianship, Justice, Kindness, Missions, Repentance, War}},
    {{factioncode::Guardians}, {Hate, Kindness, Peace, War}},
    {{factioncode::VerdantGuild}, {Animals, Nature, Wilderness}},
    {{factioncode::Merkhants}, {Commerce, Greed, Wealth}},
};

// The first row that names the code wins, and a code in no row gives an empty set. The row count
// is deduced from the array, so tables can grow without any change here.
template <Code C, std::size_t rows>
FocusSet favouredby(const Favoured<C> (&table)[rows], C code) {
    for (const Favoured<C>& row : table) {
        if (row.by.has(code)) return row.areas;
    }
    return {};
}

// The flags for special kindreds are tested before the race, and their areas replace those of the
// race. A gray elf gets Knowledge, Magic and Philosophy and nothing of the elf row; a deep gnome
// gets Earth alone.
FocusSet kindredfavourites(const Character& c) {
    if (c.grayelf) return {Knowledge, Magic, Philosophy};
    if (c.darkelf || c.halfdarkelf) return {Cruelty, Darkness, Lust, Magic};
    if (c.deepgnome) return {Earth};
    if (c.racecopy == racecode::Genasi) return favouredby(byelement, c.elementkind);
    if (c.racecopy == racecode::AnimalFolk) return FocusSet{Animals} | favouredby(byanimal, c.racemenugroup);
    return favouredby(byrace, c.racecopy);
}

}  // namespace

FocusSet racefavourites(const Character& c) {
    if (c.namedsects) return {};
    FocusSet areas = kindredfavourites(c);
    // Oceans comes on top of the kindred's areas instead of replacing them, so an aquatic elf can
    // have the whole elf row and Oceans.
    if (c.aquaticelf || c.aquatichalfelf || oneof(c.race, {racecode::DimernestiElf, racecode::ChaasiElf})) {
        areas.add(Oceans);
    }
    return areas;
}

FocusSet specialtyfavourites(const Character& c) {
    return c.namedsects ? FocusSet{} : favouredby(byspecialty, c.packagechoice);
}

// Outside Planescape a faction favours nothing, even if the character has one set.
FocusSet factionfavourites(const Character& c) {
    return c.namedsects || c.milieu != milieucode::Planescape ? FocusSet{} : favouredby(byfaction, c.faction);
}

// The first three specialties lock elves only, the other five lock half-elves as well: a half-elf
// Transmuter is free, an elf Transmuter and a half-elf Necromancer are locked. A Diviner is never
// locked. The lock leaves race favourites out, withholds the good areas listed for paladins and
// binds the character to its remaining favourites.
bool racepantheonlocked(const Character& c) {
    using enum schoolcode;
    if (oneof(c.packagechoice, {Alchemist, Transmuter, Conjuror})) return c.racecopy == racecode::Elf;
    return oneof(c.packagechoice, {Abjurer, Illusionist, Invoker, Necromancer, ShadowWizard}) &&
           oneof(c.racecopy, {racecode::HalfElf, racecode::Elf});
}

}  // namespace stargen::stage2
