/*
 * Lets the user pick a race from the offered list and carries out what the choice entails.
 * chooserace records the race, sets the kin flags and asks the further questions, and adjustscores
 * then changes the scores by a path that depends on the dice method. The order matters, because
 * the modifiers for an Animal Folk or a Genasi are looked up from the answers to those questions.
 * The chosen animal or element also replaces the race's name.
 */
#include "stage1/races/race_menu.h"

#include "core/screens/edge.h"
#include "stage1/origins/ravenloft.h"
#include "stage1/prompts.h"
#include "stage1/races/race_list.h"
#include "stage1/races/race_tables.h"
#include "stage1/scores/good_fit.h"

namespace stargen::stage1 {
namespace {

using enum racecode;

// The same kind of row serves two ends: an animal whose condition fails can still be chosen, an
// element cannot.
struct Kind {
    std::string_view name;
    Condition when;
};

// The condition recommends an animal.
constexpr ByCode<animalcode, Kind> animals{
    {"Cat", WHEN(preferrogue(c) && c.wisdom < 15)},
    {"Crab", WHEN(preferwarrior(c) && c.charisma < 14)},
    {"Crane", WHEN(preferpriest(c) && c.dexterity < 15)},
    {"Dog", WHEN(preferwizard(c) && c.dexterity < 15)},
    {"Duck", WHEN(preferpriest(c) && c.intelligence < 15)},
    {"Fox", WHEN(preferwizard(c) && c.wisdom < 15)},
    {"Goldfish", WHEN(preferpriest(c) && c.strength < 15)},
    {"Monkey", WHEN((preferrogue(c) || preferwizard(c)) && c.charisma < 15 && c.strength < 15)},
    {"Rabbit", WHEN(preferrogue(c) && c.strength < 15)},
    {"Raccoon", WHEN(preferwarrior(c) && c.wisdom < 15)},
    {"Rat", WHEN(preferwizard(c) && c.charisma < 15)},
    {"Sparrow", WHEN(c.charisma > 14 && c.strength < 15)},
};

// The condition opens an element.
constexpr ByCode<elementcode, Kind> elements{
    {"Air", WHEN(c.dexterity >= 9 && c.intelligence >= 5 && (c.strength > 9 || c.wisdom >= 9 || c.intelligence >= 9))},
    {"Earth", WHEN(meets(c, {.strength = 9, .constitution = 9}))},
    {"Fire", WHEN(meets(c, {.dexterity = 5, .intelligence = 5}))},
    {"Water", WHEN(meets(c, {.strength = 5, .dexterity = 5, .constitution = 5, .intelligence = 5}))},
};

void showracemenu(const Character& c, const RaceMenu& races, Screen& screen) {
    screen.clear();
    showstats(c, screen);
    const Columns list = listraces(c, races, RaceListing::Numbered, screen);
    showgoodfitlegend(c, screen);

    // The prompt stands a row apart from the list. Below the longest lists the legend has the prompt's place, and the
    // prompt moves to its left.
    constexpr int legendrow = 24;
    const int row = std::min(rowbelow(list.lastrow() + 1), legendrow);
    screen.writeat(row < legendrow ? 43 : 1, row, enterchoice);
}

void setkindred(Character& c) {
    // Each flag is assigned afresh, so that a different race chosen later clears the old kinship.
    c.elfkin = c.race == Elf || RaceSet::range(SilvanestiElf, ChaasiElf).has(c.race);
    c.dwarfkin = c.race == Dwarf || RaceSet::range(AgharDwarf, ZakharDwarf).has(c.race);
    c.gnomekin = oneof(c.race, {Gnome, KrynnGnomoi, TinkerGnome});
    c.halflingkin = oneof(c.race, {Halfling, Kender});
    c.bakalikin = oneof(c.race, {JarakSinn, Bakali});
}

void chooseanimal(Character& c, Dialogue& ask) {
    c.racemenugroup = chooseanycode<animalcode>(ask, [&] {
        ask.clear();
        for (const animalcode animal : every<animalcode>) {
            ask.writeat(1, number(animal), numbered(animal, animals[animal].name), ' ');
            if (!animals[animal].when(c)) continue;
            ask.write('*');
            // Written along with each star, so the legend is missing when no animal fits.
            ask.writeat(1, 15, "* = good match for your abilities");
        }
        ask.writeat(1, 17, "Your choice: ");
    });
    c.racename[AnimalFolk] = concat(animals[c.racemenugroup].name, " Folk");
}

void chooseelement(Character& c, Dialogue& ask) {
    // The race list offers Genasi only to scores that open Fire or Earth, so there is an
    // acceptable answer here. Closed elements leave gaps in the numbering.
    const auto offered = [&](elementcode element) { return elements[element].when(c); };
    const auto nameof = [](elementcode element) { return concat(elements[element].name, " Genasi"); };
    c.elementkind = choosecode<elementcode>(ask, offered, [&] {
        ask.clear();
        for (const elementcode element : every<elementcode>) {
            if (offered(element)) ask.writeat(1, number(element), number(element), ". ", nameof(element));
        }
        ask.writeat(1, 6, "Your choice: ");
    });
    c.racename[Genasi] = nameof(c.elementkind);
}

void mongrelincrease(Character& c, Dialogue& ask) {
    const int answer = followup(ask, {1, 4}, [&] {
        showmenu(ask, {"Increase...", "", "1. Strength", "2. Dexterity", "3. Constitution", "4. Wisdom"});
    });
    // As with the racial bonuses, Strength gains a plus instead of a point.
    if (answer == 1) c.strengthplus = 1;
    if (answer == 2) addscores(c, {.dexterity = 1});
    if (answer == 3) addscores(c, {.constitution = 1});
    if (answer == 4) addscores(c, {.wisdom = 1});
}

void adjustforhomeland(Character& c) {
    // The changes add up: a half-Vistani from Tovag gains a point of Wisdom and loses it again.
    if (c.ishalfvistani) addscores(c, {.intelligence = 1, .wisdom = 1, .charisma = -2});
    if (c.domain == domaincode::Vorostokov) addscores(c, {.constitution = 1});
    if (c.domain == domaincode::Tovag) --c.wisdom;
    if (c.domain == domaincode::Rashimi) c.strengthplus = 1;
}

void lowertomaximums(Character& c) {
    const AbilityLimits limits = abilitylimits(c, c.race);
    for (const abilitycode ability : every<abilitycode>) {
        ShortInt& score = c.*abilities[ability].score;
        // Scores are cut but not raised: a typed Charisma of 18 becomes 17 for a Dwarf.
        score = std::min<int>(score, limits[ability].maximum);
    }
}

void adjustscores(Character& c, Dialogue& ask) {
    if (c.dicemethod == dicecode::TypedFinal) {
        // Typed final scores already hold the racial modifiers, so adding them again would count
        // them twice.
        lowertomaximums(c);
    } else if (c.dicemethod != dicecode::TypedFree) {
        applyracialadjustment(c);
        if (c.race == Human) adjustforhomeland(c);
        if (c.race == MongrelFolk) mongrelincrease(c, ask);
    }
    abilityfloor(c);
}

int naturalhearing(racecode race) {
    // Tests the race itself and not the kin flags, so a Kender gets 10 though halflingkin is set.
    if (race == Gnome) return 20;
    return oneof(race, {Elf, Halfling}) ? 15 : 10;
}

}  // namespace

void chooserace(Character& c, Dialogue& ask) {
    const RaceMenu races = racesoffered(c);
    const auto answer = ask.choose(
        {.low = 1, .high = races.size(), .drawagain = DrawAgain::AfterQuestionMark, .draws = std::pair{1, nraces}},
        [&] { showracemenu(c, races, ask); });
    // Without an answer the character is left as it was.
    if (!answer) return;

    c.race = c.racecopy = races[*answer];
    setkindred(c);
    // Taken before adjustscores can change the scores it reads; forcedsex uses it later.
    if (c.race == Bariaur) c.bariaursexes = checkbariaur(c);
    if (c.ravenloftnatives) vistaniheritage(c, ask);
    if (c.race == AnimalFolk) chooseanimal(c, ask);
    // Must come before adjustscores: without an elementkind, racialmodifiers would give an Air
    // Genasi the general row, Charisma -1, instead of the four changes for Air.
    if (c.race == Genasi) chooseelement(c, ask);
    adjustscores(c, ask);
    c.detectnoise = naturalhearing(c.race);
}

}  // namespace stargen::stage1
