/*
 * Turns class codes into the flags, school and names that other rules read, and settles which kind
 * of water a character carries. Tables drive most of it: one gives the flags of each single class,
 * one ties each school to its specialist and title, and one holds the name parts of the wizard
 * combinations. Class flags are set class by class and accumulate, so the sub-class flags can be
 * derived only after the last class has been given.
 */
#include "core/rules/class_flags.h"

#include "core/rules/levels.h"

namespace stargen {
namespace {

using enum classcode;

struct School {
    classcode specialist;
    std::string_view title;
};

// A row is found by its school's code, so the rows must stay in the order of the codes, and a new
// school needs its row at the matching place. The first row makes a wizard without a school a
// plain magician.
constexpr Array<School, schoolcode::NoSpecialty, schoolcode::Artificer> schools{
    {Magician, "Magician"},       {Abjurer, "Abjurer"},
    {AirWizard, "Air Wizard"},    {Alchemist, "Alchemist"},
    {Transmuter, "Transmuter"},   {Conjuror, "Conjuror"},
    {Diviner, "Diviner"},         {EarthWizard, "Earth Wizard"},
    {Enchanter, "Enchanter"},     {FireWizard, "Fire Wizard"},
    {Geometrist, "Geometrist"},   {IceWizard, "Ice Wizard"},
    {Illusionist, "Illusionist"}, {Invoker, "Invoker"},
    {Necromancer, "Necromancer"}, {ShadowWizard, "Shadow Wizard"},
    {SongWizard, "Song Wizard"},  {WaterWizard, "Water Wizard"},
    {WildMage, "Wild Mage"},      {Dimensionalist, "Dimensionalist"},
    {ForceWizard, "Force Mage"},  {Mentalist, "Mentalist"},
    {Artificer, "Artificer"},
};

// These wizards have no sub-class flag of their own. Runecasters and chronomancers have no row
// among the schools either, so they leave `specialty` untouched.
constexpr ClassSet otherwizards = specialistwizards | ClassSet{Runecaster, Chronomancer};

// Holds pointers to members of the character, so one loop can set any flag. A null `subclass`
// means that the class sets its group flag alone.
struct FlagRow {
    ClassSet classes;
    Flag group;
    Flag subclass = nullptr;
};

constexpr FlagRow flagrows[] = {
    {{Fighter}, &Character::iswarrior, &Character::isfighter},
    {{Ranger}, &Character::iswarrior, &Character::isranger},
    {{Paladin}, &Character::iswarrior, &Character::ispaladin},
    {{SolamnicKnight}, &Character::iswarrior, &Character::solamnicknight},
    {{Cleric}, &Character::ispriest},
    {{Druid}, &Character::ispriest, &Character::isdruid},
    {{Crusader}, &Character::ispriest, &Character::iscrusader},
    {{Monk}, &Character::ispriest, &Character::ismonk},
    {{Shaman}, &Character::ispriest, &Character::isshaman},
    {{Anchorite}, &Character::ispriest, &Character::isanchorite},
    {{Magician}, &Character::iswizard, &Character::ismagician},
    {{Arcanist}, &Character::iswizard, &Character::isarcanist},
    {otherwizards, &Character::iswizard},
    {{Psionicist}, &Character::ispsionicist},
    {{Thief}, &Character::isrogue, &Character::isthief},
    {{Bard}, &Character::isrogue, &Character::isbard},
    {{Gypsy}, &Character::isrogue, &Character::isgypsy},
};

// What stands before and after the specialist's title in the name of a combination.
struct Combination {
    classcode code;
    std::string_view before, after;
};

constexpr Combination wizardcombinations[] = {
    {FighterMagician, "Fighter-", ""},
    {ClericMagician, "Cleric-", ""},
    {FighterClericMagician, "Fighter-Cleric-", ""},
    {FighterMagicianThief, "Fighter-", "-Thief"},
    {RangerMagician, "Ranger-", ""},
    {MagicianThief, "", "-Thief"},
    {MagicianPsionicist, "", "-Psionicist"},
    {FighterMagicianPsionicist, "Fighter-", "-Psionicist"},
    {ClericMagicianPsionicist, "Cleric-", "-Psionicist"},
    {MagicianThiefPsionicist, "", "-Thief-Psionicist"},
    {MagicianBard, "", "-Bard"},
};

// The classes whose water follows their alignment. Magician-Thief is among them, and Cleric-Thief is not.
constexpr ClassSet alignedclergy{
    Cleric,     FighterCleric, ClericMagician, MagicianThief, FighterClericMagician, ClericIllusionist,
    ClericBard, Crusader,      Monk,           Shaman};

}  // namespace

// Flags are only ever raised here, so the components of a combination can be given in any order:
// Fighter and then Thief leaves both `iswarrior` and `isrogue` set.
void setclassflags(Character& c, classcode argclass) {
    for (const FlagRow& row : flagrows) {
        if (!row.classes.has(argclass)) continue;
        c.*row.group = true;
        if (row.subclass) c.*row.subclass = true;
    }
    if (otherwizards.has(argclass)) specialistschool(c, argclass);
}

// These three are assigned outright, replacing what the class table set. A Magician row's flag is
// therefore lost again if `specialty` names a school.
void setsubclassflags(Character& c) {
    c.ismagician = c.iswizard && c.specialty == schoolcode::NoSpecialty && !ischronomancer(c) && !c.isarcanist;
    c.isthief = c.isrogue && !c.isbard;
    c.isfighter = c.iswarrior && !c.isranger && !c.ispaladin;
}

void specialistschool(Character& c, classcode argclass) {
    // The combinations have no row among the schools, so they are first mapped to a single class.
    // A githyanki gets the invoker's school in place of the illusionist's.
    if (oneof(argclass, {FighterIllusionist, IllusionistThief, ClericIllusionist})) {
        argclass = c.race == racecode::Githyanki ? Invoker : Illusionist;
    }
    for (const schoolcode school : every<schoolcode>) {
        if (schools[school].specialist == argclass) c.specialty = school;
    }
}

classcode specialistclass(schoolcode school) { return schools[school].specialist; }

// `packagechoice` is used directly as the row of the school, so it must hold a valid school code
// before the call. With the invoker's code, the fighter-magician-thief becomes
// "Fighter-Invoker-Thief". A chronomancer keeps the names already there.
void specialistnames(Character& c) {
    if (ischronomancer(c)) return;
    c.specialtyname = schools[c.packagechoice].title;
    for (const auto& [code, before, after] : wizardcombinations) {
        c.classname[code] = concat(before, c.specialtyname, after);
    }
}

// Apart from the druids' reset, the two flags are only added to, so values set earlier survive.
void clericalignment(Character& c) {
    const bool dual = c.charclass == DualClass;
    if (dual ? c.isdruid : c.charclass == Druid) c.goodcleric = c.evilcleric = false;

    // A plain cleric has no sub-class flag, so a dual-class one is recognised by its phase, while
    // the other clergy are known by their flags.
    const bool aligned = dual ? hasphase(c, {Cleric}) || c.ismonk || c.iscrusader || c.isshaman || c.isanchorite
                              : alignedclergy.has(c.charclass);
    if (aligned) {
        c.goodcleric |= goodalignments.has(c.alignment);
        c.evilcleric |= evilalignments.has(c.alignment);
    } else if (!dual && c.charclass != Druid) {
        c.goodcleric = true;
    }
    // An alignment in neither set has added nothing so far, so a cleric who is not evil becomes
    // good here. A single-class druid is kept out and, if not evil, ends with both flags false.
    c.goodcleric |= !c.isevil && c.charclass != Druid;
    c.evilcleric |= c.isevil && !c.isgood;
}

}  // namespace stargen
