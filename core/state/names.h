/*
 * Supplies the words for the numbered codes, for printing races, classes, sexes, alignments,
 * settings, kits and more. The tables are matched to their enums by position alone, so the order
 * of the strings is part of the data and a string left out would give each later code its
 * neighbour's name. The strings are constants that outlive every view of them. Race and class
 * names are only starting values: `startingnames` copies them into each `Identity` and `Classes`,
 * and a rename changes that copy while the table here stays as it is.
 */
#pragma once

#include <string_view>

#include "core/base/array.h"
#include "core/state/codes/classes.h"
#include "core/state/codes/person.h"
#include "core/state/codes/priests.h"
#include "core/state/codes/races.h"
#include "core/state/codes/settings.h"

namespace stargen {

// A character carries its own copy of these two tables, since some choices rename a race or a class.
inline constexpr Array<std::string_view, racecode::Human, racecode::AnimalFolk> builtinracenames{
    "Human",         "Half-Elf",       "Elf",
    "Dwarf",         "Gnome",          "Halfling",
    "Half-Orc",      "Half-Ogre",      "Aarakocra",
    "Alaghi",        "Bugbear",        "Bullywug",
    "Centaur",       "Flind",          "Giff",
    "Githzerai",     "Gnoll",          "Goblin",
    "Hobgoblin",     "Kobold",         "Lizard Folk",
    "Minotaur",      "Mongrel Folk",   "Ogre",
    "Orc",           "Satyr",          "Swanmay",
    "Thri-Kreen",    "Wemic",          "Bariaur",
    "Tiefling",      "Aasimar",        "Shedu",
    "Lammasu",       "Firbolg",        "Verbeeg",
    "Voadkyn",       "Genasi",         "Rogue Modron",
    "Githyanki",     "Silvanesti Elf", "Qualinesti Elf",
    "Kagonesti Elf", "Dargonesti Elf", "Dimernesti Elf",
    "Chaasi Elf",    "Aghar Dwarf",    "Hylar Dwarf",
    "Thiewar Dwarf", "Daergar Dwarf",  "Neidar Dwarf",
    "Nyglai Dwarf",  "Fienawar Dwarf", "Zakhar Dwarf",
    "Kender",        "Jarak Sinn",     "Bakali",
    "Irda Ogre",     "Krynn Gnomoi",   "Tinker Gnome",
    "Animal Folk"};

// The first string belongs to Fighter (1) and the last to Gypsy (81); NoClass, and with it
// DualClass, has no name here, so the code must be checked for zero before a lookup. The longest
// name, "Fighter-Magician-Psionicist", has 27 characters, which is exactly the length of the
// `Text<27>` that `Classes` copies it into. A longer name needs a longer text there, in both the
// table type and the call of `startingnames`.
inline constexpr ByCode<classcode, std::string_view> builtinclassnames{"Fighter",
                                                                       "Cleric",
                                                                       "Magician",
                                                                       "Thief",
                                                                       "Paladin",
                                                                       "Ranger",
                                                                       "Druid",
                                                                       "Abjurer",
                                                                       "Conjuror",
                                                                       "Diviner",
                                                                       "Enchanter",
                                                                       "Illusionist",
                                                                       "Invoker",
                                                                       "Necromancer",
                                                                       "Transmuter",
                                                                       "Fighter-Cleric",
                                                                       "Fighter-Magician",
                                                                       "Fighter-Thief",
                                                                       "Fighter-Illusionist",
                                                                       "Cleric-Magician",
                                                                       "Cleric-Thief",
                                                                       "Magician-Thief",
                                                                       "Illusionist-Thief",
                                                                       "Fighter-Cleric-Magician",
                                                                       "Fighter-Magician-Thief",
                                                                       "Bard",
                                                                       "Fighter-Cleric-Thief",
                                                                       "Ranger-Cleric",
                                                                       "Ranger-Magician",
                                                                       "Ranger-Thief",
                                                                       "Ice Wizard",
                                                                       "Psionicist",
                                                                       "Fighter-Psionicist",
                                                                       "Thief-Psionicist",
                                                                       "Fire Wizard",
                                                                       "Air Wizard",
                                                                       "Earth Wizard",
                                                                       "Water Wizard",
                                                                       "Cleric-Illusionist",
                                                                       "Wild Mage",
                                                                       "Cleric-Psionicist",
                                                                       "Magician-Psionicist",
                                                                       "Fighter-Magician-Psionicist",
                                                                       "Fighter-Thief-Psionicist",
                                                                       "Fighter-Cleric-Psionicist",
                                                                       "Cleric-Magician-Psionicist",
                                                                       "Cleric-Thief-Psionicist",
                                                                       "Magician-Thief-Psionicist",
                                                                       "Bard-Psionicist",
                                                                       "Ranger-Psionicist",
                                                                       "Fighter-Bard",
                                                                       "Ranger-Bard",
                                                                       "Cleric-Bard",
                                                                       "Magician-Bard",
                                                                       "Thief-Bard",
                                                                       "Psionicist-Bard",
                                                                       "Humanoid Shaman",
                                                                       "Shaman-Witchdoctor",
                                                                       "Witchdoctor",
                                                                       "Non-Adventurer",
                                                                       "Alchemist",
                                                                       "Geometrist",
                                                                       "Shadow Wizard",
                                                                       "Song Wizard",
                                                                       "Runecaster",
                                                                       "Chronomancer",
                                                                       "Fighter-Runecaster",
                                                                       "Dimensionalist",
                                                                       "Force Wizard",
                                                                       "Mentalist",
                                                                       "Artificer",
                                                                       "Crusader",
                                                                       "Monk",
                                                                       "Shaman",
                                                                       "Undead",
                                                                       "Solamnic Knight",
                                                                       "Tinker",
                                                                       "Avenger",
                                                                       "Anchorite of Ezra",
                                                                       "Arcanist",
                                                                       "Gypsy"};

// The twelve names run from Cat (1) to Sparrow (12). A character who is no Animal Folk has
// NoAnimal, for which there is no string, so test for it first.
inline constexpr ByCode<animalcode, std::string_view> animalnames{
    "Cat", "Crab", "Crane", "Dog", "Duck", "Fox", "Goldfish", "Monkey", "Rabbit", "Raccoon", "Rat", "Sparrow"};

// The strings stand for Male, Female and Neither, in this order. Neither is shown as a dash, and
// NoSex has no entry at all, so a sex that is not yet chosen must be handled before this table or
// the pronouns are used.
inline constexpr ByCode<sexcode, std::string_view> sexnames{"Male", "Female", "-"};
// Pronouns are in three tables because one form cannot be derived from another: "her" serves as
// both possessive and object, while "his" and "him" differ. All are in lower case, so a sentence
// that begins with one needs a capital put in.
inline constexpr ByCode<sexcode, std::string_view> heshe{"he", "she", "it"};
inline constexpr ByCode<sexcode, std::string_view> hisher{"his", "her", "its"};
// The object form, as in "gives him". For Neither it equals the subject form "it", and only the
// possessive "its" differs.
inline constexpr ByCode<sexcode, std::string_view> himher{"him", "her", "it"};

// Three strings to a row mirror the grid of `aligncode`: rows go from good to evil and columns
// from lawful to chaotic. The fifth string is "True Neutral" for TrueNeutral (5), the one name
// that does not simply join two axes.
inline constexpr ByCode<aligncode, std::string_view> alignmentnames{"Lawful Good",    "Neutral Good", "Chaotic Good",
                                                                    "Lawful Neutral", "True Neutral", "Chaotic Neutral",
                                                                    "Lawful Evil",    "Neutral Evil", "Chaotic Evil"};

// The bounds are spelled out because this table, unlike the `ByCode` ones, also has a string for
// zero. Each grade ends in a space and NoGrade is empty, so the result can be put straight before
// another word without a test: Skilled gives "Skilled " and NoGrade adds nothing, not even a stray
// space.
inline constexpr Array<std::string_view, gradecode::NoGrade, gradecode::Master> gradenames{"", "Apprentice ",
                                                                                           "Skilled ", "Master "};

// Thirteen names from StoneAge (1) to Ravenloft (13). A milieu has no zero code, so a value that
// was never set has no name here.
inline constexpr ByCode<milieucode, std::string_view> milieunames{
    "Stone Age", "Bronze Age",   "Roman Era",     "Dark Ages",  "Crusades",    "Late Medieval", "Middle East",
    "Oriental",  "Early Modern", "Victorian Era", "Planescape", "Dragonlance", "Ravenloft"};

// The strings follow the numbers of `planecode` and not the alphabet: "Gehenna" comes after "Ice"
// because they are 18 and 17. Sorting the list would attach names to the wrong planes.
inline constexpr ByCode<planecode, std::string_view> planenames{
    "Air",         "Ash",       "Astral", "Abyss", "Acheron",  "Arborea",  "Arcadia",      "Baator", "Beastlands",
    "Bytopia",     "Carceri",   "Dust",   "Earth", "Elysium",  "Ethereal", "Fire",         "Ice",    "Gehenna",
    "Gray Waste",  "Lightning", "Limbo",  "Magma", "Mechanus", "Minerals", "Mt. Celestia", "Ooze",   "Outlands",
    "Pandemonium", "Radiance",  "Salt",   "Smoke", "Steam",    "Vacuum",   "Water",        "Ysgard"};

// Thirty names from Acrobat (1) to Weaponmaster (30). "Soldier" (25) comes before "Smuggler" (26),
// as in `kitnum`, so the list is not quite sorted; NoKit has no string and needs a test of its
// own.
inline constexpr ByCode<kitnum, std::string_view> kitnames{
    "Acrobat",  "Amazon",   "Animal Master", "Assassin",     "Barbarian",    "Beggar",
    "Cavalier", "Diplomat", "Explorer",      "Gladiator",    "Jester",       "Mariner",
    "Merchant", "Mystic",   "Noble",         "Outlaw",       "Peasant Hero", "Pirate",
    "Pugilist", "Rider",    "Savage",        "Scholar",      "Scout",        "Sharpshooter",
    "Soldier",  "Smuggler", "Spy",           "Swashbuckler", "Thug",         "Weaponmaster"};

// "Generic" comes first and the other names follow in alphabetical order. A new focus placed where
// the alphabet wants it moves each later name by one position, so the numbers in `focuscode` have
// to move in the same way.
inline constexpr ByCode<focuscode, std::string_view> focusnames{
    "Generic",      "Agriculture", "Ancestors",     "Animals",    "Apathy",     "Art",         "Athletics",
    "Beauty",       "Bigotry",     "Birth & Youth", "Cities",     "Cold",       "Commerce",    "Communication",
    "Crafts",       "Cruelty",     "Darkness",      "Dawn",       "Death",      "Destiny",     "Disease",
    "Earth",        "Fertility",   "Fire",          "Fishing",    "Freedom",    "Fresh Water", "Greed",
    "Guardianship", "Hate",        "Healing",       "Hunting",    "Ignorance",  "Justice",     "Kindness",
    "Knowledge",    "Light",       "Literature",    "Love",       "Luck",       "Lust",        "Madness",
    "Magic",        "Marriage",    "Metalworking",  "Misfortune", "Missions",   "Moon",        "Music & Dance",
    "Nature",       "Oceans",      "Oracles",       "Peace",      "Philosophy", "Repentance",  "Sky",
    "Stars",        "Storms",      "Strength",      "Sun",        "Theft",      "Time",        "Travel",
    "Trickery",     "Tyranny",     "Vanity",        "Vengeance",  "War",        "Wealth",      "Wilderness",
    "Wind",         "Wine"};

// Indexed by the number itself, since the table starts at 0: 3 gives "Three ". The trailing space
// lets a noun follow directly. Numbers above 14 have no word, so a caller needs digits or another
// form for them.
inline constexpr Array<std::string_view, 0, 14> numberwords{"Zero ", "One ",    "Two ",    "Three ",    "Four ",
                                                            "Five ", "Six ",    "Seven ",  "Eight ",    "Nine ",
                                                            "Ten ",  "Eleven ", "Twelve ", "Thirteen ", "Fourteen "};

// This one starts at 1, as there is no word for a place zero: 1 gives "First " and 9, the last,
// gives "Ninth ". An index taken from a loop that counts from 0 needs one added.
inline constexpr Array<std::string_view, 1, 9> ordinalwords{"First ", "Second ",  "Third ",  "Fourth ", "Fifth ",
                                                            "Sixth ", "Seventh ", "Eighth ", "Ninth "};

// Kept as text, so it prints exactly as written; comparing it with `<` would go character by
// character and not by numeric value.
inline constexpr std::string_view versiontext = "4.21";
inline constexpr std::string_view datetext = "10-12-98";

}  // namespace stargen
