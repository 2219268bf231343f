/*
 * Takes the character from an open choice of class to a settled one with its flags. chooseclass
 * computes the allowed classes, pickclass shows them and reads a number, and takeclass stores the
 * class, asks the questions that follow from it and fills in the flags. Those questions may
 * replace the class by a combination, so steps that depend on the class read it again from the
 * character. If a chronomancer is turned down, the character goes back to a copy made at the start
 * and the list is shown again.
 */
#include "stage1/classes/class_menu.h"

#include "core/rules/class_flags.h"
#include "core/screens/edge.h"
#include "stage1/classes/availability.h"
#include "stage1/classes/class_list.h"
#include "stage1/classes/minimums.h"
#include "stage1/classes/schools.h"
#include "stage1/prompts.h"
#include "stage1/scores/race_and_class_first.h"

namespace stargen::stage1 {
namespace {

using namespace classes;
using enum racecode;

// One flag of the character and the classes for which it is true. takeclass assigns the result of
// the test, so a row clears its flag for other classes as well as setting it.
struct FlagRow {
    Flag flag;
    ClassSet classes;
};

// clang-format off
constexpr ClassSet wizards = magicians | ClassSet{FighterMagicianPsionicist, MagicianBard, FighterRunecaster};
constexpr ClassSet rogues = thieves | ClassSet{Bard};
constexpr ClassSet anyrangers = rangers | ClassSet{RangerBard};

// A class may be in several rows: a Druid gets both ispriest and isdruid, a Paladin both iswarrior
// and ispaladin. The rows are independent, so their order does not matter.
constexpr FlagRow flagrows[] = {
    {&Character::iswarrior, (fighters - ClassSet{Crusader}) | anyrangers | ClassSet{Paladin, FighterBard,
        SolamnicKnight}},
    {&Character::isranger, anyrangers},
    {&Character::ispaladin, {Paladin}},
    {&Character::solamnicknight, {SolamnicKnight}},
    {&Character::isavenger, {Avenger}},
    {&Character::ispriest, clerics | ClassSet{Druid}},
    {&Character::isdruid, {Druid}},
    {&Character::iscrusader, {Crusader}},
    {&Character::ismonk, {Monk}},
    {&Character::isshaman, {Shaman}},
    {&Character::isanchorite, {Anchorite}},
    {&Character::iswizard, wizards},
    {&Character::isarcanist, {Arcanist}},
    {&Character::isrogue, rogues},
    {&Character::isbard, bards},
    {&Character::isgypsy, {Gypsy}},
    {&Character::ispsionicist, psionicists | ClassSet{PsionicistBard}},
    {&Character::classnoarmor, (wizards | bards) - ClassSet{MagicianBard}},
    {&Character::classnoshield, rogues},
    {&Character::classstuddedonly, anyrangers},
    {&Character::classleatheronly, (rogues - ClassSet::range(FighterBard, ThiefBard)) | psionicists},
};

// The combinations that are asked for a school when the character may be a multi-class specialist.
// ClericMagician is not among them because choosespecialty asks it in any case.
constexpr ClassSet magiciancombinations{FighterMagician, MagicianThief, FighterClericMagician, FighterMagicianThief,
    RangerMagician, MagicianPsionicist, FighterMagicianPsionicist, ClericMagicianPsionicist, MagicianThiefPsionicist,
    MagicianBard};
// clang-format on

void nameracialclasses(Character& c) {
    // The menu is sorted and starred by these texts, so they must be changed before it is built.
    if (c.race == Gnome) c.classname[MagicianPsionicist] = "Illusionist-Psionicist";
    if (c.race == Githyanki) c.classname[FighterIllusionist] = "Fighter-Invoker";
}

// Where race and sex together would run into the list, the sex goes on the second row.
void showraceandsex(const Character& c, std::size_t room, Screen& screen) {
    const std::string heading = concat(c.racename[c.race], ' ', sexnames[c.sex]);
    if (heading.size() <= room) return screen.writeat(1, 1, heading);
    screen.writeat(1, 1, c.racename[c.race].view().substr(0, room));
    screen.writeat(1, 2, sexnames[c.sex]);
}

void showclassscreen(const Character& c, const ClassMenu& menu, Screen& screen) {
    screen.clear();
    showstats(c, screen);
    // The bar starts at row 2, which leaves row 1 free for a heading that runs past column 20.
    for (int row = 2; row <= 23; ++row) screen.writeat(20, row, cp437::doublebar);
    const Columns list = showclassmenu(c, menu, screen);
    // Drawn after the list because the room depends on where its first column stands: a list at
    // column 22 leaves 21 characters.
    showraceandsex(c, list.left.front() - 1, screen);
    screen.writeat(30, rowbelow(list.lastrow(), 22),
                   menu.empty() ? "No classes avaiable.  Press \"Enter\"..." : enterchoice);
}

std::optional<classcode> pickclass(const Character& c, const ClassSet& allowed, Dialogue& ask) {
    const ClassMenu menu = classmenu(c, allowed);
    // With nothing to choose, the screen still appears with its message, and any line typed sends
    // the dialogue back. The character keeps the class it had.
    if (menu.empty()) {
        showclassscreen(c, menu, ask);
        ask.readline();
        ask.goback = true;
        return std::nullopt;
    }
    const auto answer = ask.choose(
        {.low = 1, .high = menu.size(), .drawagain = DrawAgain::Always, .draws = std::pair{1, number(Gypsy)}},
        [&] { showclassscreen(c, menu, ask); });
    return answer ? std::optional(menu[*answer]) : std::nullopt;
}

bool acceptsrenegade(const Character& c, classcode charclass, Dialogue& ask) {
    constexpr RaceSet warned = RaceSet{Human, HalfElf} | RaceSet::range(SilvanestiElf, ChaasiElf);
    // The question comes up when all three conditions hold; otherwise the class passes unasked. A
    // refusal costs nothing, since the character has not been changed yet.
    if (c.milieu != milieucode::Dragonlance || !warned.has(c.race) || !schoolspecialists.has(charclass)) return true;
    return ask.confirmtyped([&] {
        showmenu(ask, {concat(c.classname[charclass], "s are renegades on Krynn.")}, "Is that what you want? (Y/N) ");
    });
}

Scores undeadadjustment(racecode race) {
    switch (race) {
        case Human:
        case Dwarf: return {.strength = 1, .charisma = -1};
        case HalfElf: return {.intelligence = 1, .wisdom = 1, .charisma = -2};
        case Elf: return {.strength = -1, .charisma = 1};
        case Gnome:
        case Halfling: return {.dexterity = 1, .charisma = -1};
        case HalfOrc: return {.strength = 1, .constitution = 1, .intelligence = -1, .wisdom = -1};
        default: return {};
    }
}

void gnomemulticlass(Character& c, const ClassSet& allowed, Dialogue& ask) {
    struct Choice {
        classcode needs, gives;
    };
    // The first choice keeps the single class. The others are offered when the partner class
    // itself is allowed, and give its combination with a magician. The picked class came from the
    // allowed ones, so at least choice 1 is open. Choices that are not offered leave their row
    // blank, and the rest keep their numbers.
    const Array<Choice, 1, 5> choices{{c.charclass, c.charclass},
                                      {Fighter, FighterMagician},
                                      {Cleric, ClericMagician},
                                      {Thief, MagicianThief},
                                      {Psionicist, MagicianPsionicist}};
    const auto offered = [&](int n) { return allowed.has(choices[n].needs); };

    namespecialist(c);
    const int answer = insist(ask, {.low = 1, .high = choices.size(), .accepts = offered}, [&] {
        ask.clear();
        ask.write("Your gnome may multi-class here...");
        for (int n = 1; n <= choices.size(); ++n) {
            if (offered(n)) ask.writeat(1, n + 2, n, ". ", c.classname[choices[n].gives]);
        }
        ask.writeat(1, 9, enterchoice);
    });
    c.charclass = choices[answer].gives;
    ask.clear();
}

void choosespecialty(Character& c, const ClassSet& allowed, Dialogue& ask) {
    // Must run while the class is still the one picked, because a gnome's Alchemist may become a
    // FighterMagician below. The gnome's illusionist is set afterwards so that it is the value
    // that stands.
    specialistschool(c, c.charclass);
    if (c.race == Gnome && c.charclass == MagicianPsionicist) c.specialty = schoolcode::Illusionist;

    if (c.charclass == ClericMagician || (c.multispecialist && magiciancombinations.has(c.charclass))) {
        askspecialist(c, allowed, ask);
    } else if (leadstognomemulticlass(c, c.charclass)) {
        gnomemulticlass(c, allowed, ask);
    }
    namespecialist(c);
}

struct ChronomancerKind {
    std::string_view row;
    Scores minimums;
    std::string_view classname;
};

constexpr ByCode<chronocode, ChronomancerKind> chronomancerkinds{
    {"1. Standard Chronomancer (time-wizard)", {}, "Chronomancer"},
    {"2. Temporal Champion (time-warrior)", {.strength = 15, .constitution = 14}, "Temporal Champion"},
    {"3. Temporal Raider (time-robber)", {.dexterity = 14, .charisma = 13}, "Temporal Raider"},
    {"4. Chronomancer Priest (cleric/magician)", {.wisdom = 9}, "Chronomancer Priest"},
};

// False after an answer that is no number.
bool choosechronomancerkind(Character& c, Dialogue& ask) {
    const auto offered = [&](chronocode kind) { return meets(c, chronomancerkinds[kind].minimums); };
    c.chronokind = chronocode::StandardChronomancer;
    // With one kind open there is nothing to ask, and the standard one, which has no minimums of
    // its own, stands.
    if (std::ranges::count_if(every<chronocode>, offered) == 1) return true;

    do {
        ask.clear();
        for (const chronocode kind : every<chronocode>) {
            if (offered(kind)) ask.line(chronomancerkinds[kind].row);
        }
        ask.line();
        ask.write(enterchoice);
        ask.getnumber(1, chronomancerkinds.size());
        // An answer that is no number leads back to the warning in trychronomancer, while a number
        // out of range or for a kind not offered repeats this list.
        if (!ask.gotnumber) return false;
    } while (!between(ask.numbergot, 1, chronomancerkinds.size()) || !offered(codeof<chronocode>(ask.numbergot)));

    c.chronokind = codeof<chronocode>(ask.numbergot);
    c.classnoshield = true;
    // The priest is kept as a ClericMagician, so the name written below replaces that class's name
    // for this character.
    if (c.chronokind == chronocode::ChronomancerPriest) {
        c.charclass = ClericMagician;
        c.ispriest = true;
    }
    c.classname[c.charclass] = chronomancerkinds[c.chronokind].classname;
    return true;
}

bool trychronomancer(Character& c, Dialogue& ask) {
    const auto warning = [&] {
        ask.clear();
        ask.line("Still under development in this test version.");
        ask.write(" Try a chronomancer-type anyway? (Y/N) ");
    };
    while (ask.confirm(warning)) {
        if (choosechronomancerkind(c, ask)) return true;
    }
    return false;
}

gradecode choosegrade(Dialogue& ask) {
    return chooseanycode<gradecode>(ask, [&] {
        showmenu(ask,
                 {"Non-Adventuring Non-Player Character (NPC).", " This program provides some additional flexibility.",
                  " Modify your final sheet as per your referee.", "", "1. Apprentice", "2. Skilled", "3. Master"},
                 "Enter your choice (1-3): ");
    });
}

void setfinalflags(Character& c) {
    const bool mighty = (c.iswarrior || c.charclass == Undead) && c.race != Halfling;
    // A flag that is already true stays true. Halflings miss the first condition but still get the
    // flag when the scores were typed in freely.
    c.exceptionalstrength |= mighty || c.dicemethod == dicecode::TypedFree;
    setsubclassflags(c);
}

// False when the user thinks better of a chronomancer.
bool takeclass(Character& c, classcode charclass, const ClassSet& allowed, Dialogue& ask) {
    c.charclass = charclass;
    if (charclass == Undead) {
        // The floor is applied after the adjustment, which can lower a score: a half-elf loses 2
        // charisma here.
        addscores(c, undeadadjustment(c.race));
        raisescores(c, lowestscores);
    }
    choosespecialty(c, allowed, ask);
    // Comes after choosespecialty, which may change the class, and before the chronomancer
    // questions, which set classnoshield and ispriest themselves and would have them overwritten
    // here.
    for (const FlagRow& row : flagrows) c.*row.flag = row.classes.has(c.charclass);
    if (charclass == Chronomancer && !trychronomancer(c, ask)) return false;
    if (charclass == NonAdventurer) c.npcgrade = choosegrade(ask);
    setfinalflags(c);
    return true;
}

}  // namespace

void chooseclass(Character& c, Dialogue& ask) {
    nameracialclasses(c);
    // The copy is taken after the renaming, so the racial names survive a return to it.
    for (const Character start = c;;) {
        const ClassSet allowed = classavailability(c);
        const auto charclass = pickclass(c, allowed, ask);
        if (!charclass) return;
        if (!acceptsrenegade(c, *charclass, ask)) continue;
        if (takeclass(c, *charclass, allowed, ask)) break;
        c = start;
        // Has to follow the restoring of the copy, which would wipe it out. The allowed classes
        // are then computed afresh with this mark in place.
        c.chronokind = chronocode::NotAllowed;
    }
    // In this method the scores wait until race and class are settled. Leaving the list without a
    // class skips them.
    if (c.dicemethod == dicecode::RaceAndClassFirst) raceclassfirstscores(c, ask);
}

}  // namespace stargen::stage1
