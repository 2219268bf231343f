/*
 * Sells sub-race packages and racial abilities against the race's points and the disadvantage
 * points. One table maps a race to its screen, and the screen refers to a table of packages. A
 * purchase runs from the header through the package menu to the special abilities and the review,
 * whose verdict goes back to the loop that started the try. Meanwhile the class is hidden from the
 * character and put back afterwards, so the copy of the character must be taken before anything is
 * cleared. The free build reads its race points from the same screen table.
 */
#include "stage2/packages/sub_races.h"

#include <span>

#include "stage2/restart.h"
#include "stage2/specials/choosers.h"
#include "stage2/specials/reviews.h"

namespace stargen::stage2 {
namespace {

using enum racecode;
using enum specialcode;

// A package is taken whole: its price is paid once, and its abilities and infravision come with
// it. A null `flag` means that there is no sub-race flag to set. With `onkrynn` false the package
// is left off the menu in the Dragonlance milieu.
struct SubRace {
    std::string_view label;
    int price;
    Flag flag = nullptr;
    std::string_view racename;  // empty: the race keeps its name
    int infravision = 0;
    SpecialSet abilities;
    bool onkrynn = true;
};

// Abilities shared by several packages, which add their own with `|`. A change here reaches each
// table that uses the set: `underground` serves dwarves and gnomes alike.
constexpr SpecialSet underground{MeleeCombatBonus, RacialSaves, MiningDetection};
constexpr SpecialSet elven{ResistSleepCharmAsElf, SecretDoors, Stealth};
constexpr SpecialSet halflingways{SlingBonus, RacialSaves, Stealth};

constexpr SubRace dwarves[] = {
    {"Deep Dwarf", 45, &Character::deepdwarf, "Deep Dwarf", 90, underground},
    {"Gray Dwarf", 45, &Character::graydwarf, "Gray Dwarf", 120, underground | SpecialSet{Stealth}},
    {"Hill Dwarf", 40, &Character::hilldwarf, "Hill Dwarf", 60, underground},
    {"Mountain Dwarf", 40, &Character::mountaindwarf, "Mountain Dwarf", 60, underground},
};

constexpr SubRace elves[] = {
    {"Aquatic Elf", 40, &Character::aquaticelf, "Aquatic Elf", 120,
     elven | SpecialSet{ConferWaterBreathing, TridentBonus}},
    {"Dark Elf", 45, &Character::darkelf, "Dark Elf", 90, elven | SpecialSet{SpellAbilities}},
    {"Gray Elf", 45, &Character::grayelf, "Gray Elf", 90, elven | SpecialSet{BowBonus, ReasonBonus, SwordBonus}},
    {"High Elf", 40, &Character::highelf, "High Elf", 90, elven | SpecialSet{BowBonus, SwordBonus}},
    {"Wood Elf", 40, &Character::woodelf, "Wood Elf", 90, elven | SpecialSet{BowBonus, SpearBonus}},
};

constexpr SubRace gnomes[] = {
    {"Deep Gnome", 45, &Character::deepgnome, "Deep Gnome", 120, underground | SpecialSet{DartBonus, Freeze, Stealth}},
    {"Forest Gnome", 45, &Character::forestgnome, "Forest Gnome", 0,
     SpecialSet{AnimalFriendship, ForestMovement, HideInWoods, MeleeCombatBonus, RacialSaves}},
    {"Rock Gnome", 40, &Character::rockgnome, "Rock Gnome", 120, underground},
};

constexpr SubRace halflings[] = {
    {"Hairfoot Halfling", 30, &Character::hairfoothalfling, "Hairfoot Halfling", 60, halflingways},
    {"Stout Halfling", 35, &Character::stouthalfling, "Stout Halfling", 60, halflingways | SpecialSet{MiningDetection}},
    {"Tallfellow Halfling", 35, &Character::tallfellowhalfling, "Tallfellow Halfling", 0,
     halflingways | SpecialSet{HideInWoods, SecretDoors}},
};

constexpr SubRace halfelves[] = {
    {"Standard Half-Elf", 20, &Character::standardhalfelf, "", 60, {ResistSleepCharmAsElf, SecretDoors}},
    {"Aquatic Half-Elf", 20, &Character::aquatichalfelf, "Aquatic Half-Elf", 60,
     SpecialSet{TridentBonus, ResistSleepCharmAsElf, ConferWaterBreathing}},
    {.label = "Half-Dark Elf",
     .price = 20,
     .flag = &Character::halfdarkelf,
     .racename = "Half Dark-Elf",
     .infravision = 60,
     .abilities = elven | SpecialSet{HideInWoods},
     .onkrynn = false},
};

constexpr SubRace halforcs[] = {{"Standard Half-Orc", 10, &Character::standardhalforc, "", 60}};
constexpr SubRace halfogres[] = {{"Standard Half-Ogre", 10, &Character::standardhalfogre, "", 60, {ToughHide}}};
constexpr SubRace aasimar[] = {
    {"Standard Aasimar", 60, nullptr, "", 60,
     SpecialSet{HalfDamageFromFire, HalfDamageFromCold, MagicResistance10, SaveVsMindMagic, SurpriseBonus}},
};
constexpr SubRace tieflings[] = {
    {"Standard Tiefling", 25, nullptr, "", 60, {SaveVsFireElectricityPoison, DarknessSpell}},
};

// `packages` only refers to one of the arrays above. They live as long as the program, so a
// pointer to a package stays valid after the menu is gone.
struct RaceScreen {
    RaceSet races;
    int points;
    std::span<const SubRace> packages;  // none: straight to the abilities
    bool pauses = false;
    bool drawscustomize = true;  // whether a random answer may pass the packages by
};

// The first row that holds the race wins, so a race belongs in one row. The ranges follow the
// order of `racecode`: a code inserted between two end points joins that row.
constexpr RaceScreen racescreens[] = {
    {.races = {Human, Minotaur}, .points = 10, .pauses = true},
    {.races = {HalfElf}, .points = 25, .packages = halfelves},
    {.races = {Elf}, .points = 45, .packages = elves, .drawscustomize = false},
    {.races = {Dwarf}, .points = 45, .packages = dwarves},
    {.races = {Gnome}, .points = 45, .packages = gnomes, .drawscustomize = false},
    {.races = {Halfling}, .points = 35, .packages = halflings},
    {.races = {HalfOrc}, .points = 15, .packages = halforcs},
    {.races = {HalfOgre}, .points = 15, .packages = halfogres},
    {.races = {Tiefling}, .points = 25, .packages = tieflings, .pauses = true},
    {.races = {Aasimar}, .points = 60, .packages = aasimar, .pauses = true},
    {.races = RaceSet::range(SilvanestiElf, ZakharDwarf) | RaceSet{KrynnGnomoi, TinkerGnome},
     .points = 45,
     .pauses = true},
    {.races = RaceSet::range(Kender, IrdaOgre), .points = 35, .pauses = true},
};

constexpr RaceSet nighteyed{Bugbear, Githzerai, Goblin, Hobgoblin, Kobold, Minotaur, Orc};

const RaceScreen* screenof(racecode race) {
    const auto* screen = std::ranges::find_if(racescreens, [&](const RaceScreen& row) { return row.races.has(race); });
    return screen == std::end(racescreens) ? nullptr : screen;
}

void subraceheader(const Character& c, Dialogue& ask, const RaceScreen& screen) {
    ask.clear();
    ask.line("Every ", c.racename[c.race], " gets ", screen.points, " points to distribute.");
    ask.line();
    // Without the pause, the caller's menu follows directly below the header.
    if (!screen.pauses) return;
    ask.write("Press \"Enter\" to contine...");
    ask.readline();
}

// Nothing for a character who customizes.
const SubRace* askpackage(const Character& c, Dialogue& ask, const RaceScreen& screen) {
    if (screen.packages.empty()) {
        subraceheader(c, ask, screen);
        return nullptr;
    }
    // "Customize" comes after the last package: with five elves it is entry 6.
    const int customize = static_cast<int>(screen.packages.size()) + 1;
    const auto offered = [&](int entry) {
        // `customize` must be tested first, because `packages[customize - 1]` lies past the end. A
        // package that is not offered leaves a gap instead of renumbering the rest: half-elves on
        // Krynn see 1, 2 and 4.
        return entry == customize || screen.packages[entry - 1].onkrynn || c.milieu != milieucode::Dragonlance;
    };
    // `draws` limits the random answer. Elves draw from 1 to 5 and so get a package, while
    // dwarves, with four packages, also draw from 1 to 5 and may land on "Customize".
    const Question question{.low = 1,
                            .high = customize,
                            .accepts = offered,
                            .onback = OnBack::AskAgain,
                            .draws = std::pair{1, screen.drawscustomize ? customize : customize - 1}};
    const auto show = [&] {
        subraceheader(c, ask, screen);
        for (int entry = 1; entry < customize; ++entry) {
            const SubRace& package = screen.packages[entry - 1];
            if (offered(entry)) ask.line(entry, ". ", package.label, " [", package.price, " points]");
        }
        ask.line(customize, ". Customize");
        ask.line();
        ask.write("Enter your choice: ");
    };
    // A missing answer counts as "Customize", so no package is sold by default.
    const int choice = ask.choose(question, show).value_or(customize);
    return choice == customize ? nullptr : &screen.packages[choice - 1];
}

// The price leaves both counters, which must stay in step. A dwarf with 5 disadvantage points is
// paid 45 + 5 = 50 here; a Hill Dwarf at 40 leaves 10 of them, and 5 race points in the purchase.
// Infravision is replaced, not raised.
void takepackage(Character& c, Purchase& purchase, const SubRace& package) {
    c.charpoints -= package.price;
    purchase.racepoints -= package.price;
    if (package.flag) c.*package.flag = true;
    // The race code stays the same; only the name stored under it changes.
    if (!package.racename.empty()) c.racename[c.race] = package.racename;
    c.infravision = package.infravision;
    for (const specialcode ability : every<specialcode>) {
        if (package.abilities.has(ability)) applyability(c, ability, Bought::WithRace);
    }
}

// Each call pays the points anew, so a new try has to start from a character that has not been
// paid yet. The disadvantage points go into `charpoints` but not into the purchase's race points.
bool buyrace(Character& c, Dialogue& ask, const RaceScreen& screen) {
    Purchase purchase{.as = Bought::WithRace, .racepoints = screen.points};
    c.charpoints += c.disadvpoints + screen.points;
    if (const SubRace* package = askpackage(c, ask, screen)) takepackage(c, purchase, *package);
    buyspecials(c, ask, purchase);
    return showabilitiesbought(c, ask, purchase);
}

// Racial abilities are offered as to a character without a class.
void hideclass(Character& c) {
    // Flags that are not named here fall back to their defaults. The old values of these four are
    // read before the assignment happens, so they survive it.
    static_cast<ClassFlags&>(c) = {
        .isanchorite = c.isanchorite, .isgypsy = c.isgypsy, .isarcanist = c.isarcanist, .isavenger = c.isavenger};
    c.solamnicknight = false;
    c.focus = {};
    c.specialty = {};
    c.npcgrade = {};
    c.chronokind = {};
}

// Copies back the class parts alone; assigning the whole of `classed` would undo what the race
// screen has just sold.
void restoreclass(Character& c, const Character& classed) {
    static_cast<ClassFlags&>(c) = classed;
    static_cast<Classes&>(c) = classed;
    c.focus = classed.focus;
}

}  // namespace

void choosesubrace(Character& c, Dialogue& ask) {
    ask.goback = false;
    const RaceScreen* screen = screenof(c.race);
    // A minotaur gets its screen in the Dragonlance milieu only.
    if (screen && (c.race != Minotaur || c.milieu == milieucode::Dragonlance)) {
        const Character classed = c;
        hideclass(c);
        untilaccepted(c, [&] { return buyrace(c, ask, *screen); });
        restoreclass(c, classed);
    }
    // Comes after the screen, so that this value stands whatever was set there. It also reaches
    // races that have no screen.
    if (nighteyed.has(c.race)) c.infravision = 60;
}

int freeracepoints(racecode race) {
    // Must come before the lookup, since the Tiefling row of the table holds 25.
    if (race == Tiefling) return 20;  // five fewer than by the book
    const RaceScreen* screen = screenof(race);
    return screen ? screen->points : 0;
}

}  // namespace stargen::stage2
