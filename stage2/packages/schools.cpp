/*
 * Opens schools of magic and spheres by setting flags on the character, either as a grant, by
 * purchase or as one free choice. The table `schools` ties each magicschool to its name, its flag
 * and the specialists it is closed to, and menu rows are simply the codes of that enum.
 * standardspecialist works out a set and hands it to grantschools, while buyschools and
 * wizardschool set one flag for each row chosen. priestspeciality does the same for a sphere, with
 * rows taken from spherelist. Flags are only ever switched on here, so grants from several sources
 * add up.
 */
#include "stage2/packages/schools.h"

#include "core/rules/class_flags.h"
#include "core/rules/concerns.h"
#include "core/rules/specials.h"
#include "core/rules/spheres.h"
#include "core/screens/menu.h"
#include "stage2/priests/sphere_list.h"

namespace stargen::stage2 {
namespace {

using enum magicschool;
using enum schoolcode;
using enum focuscode;

// `open` points to the character's flag for the school. `opposedby` lists the specialties that
// shut it, and is read only by standardspecialist.
struct School {
    std::string_view name;
    Flag open;
    SchoolSet opposedby;
};

// Entries stand in the order of magicschool, as no code is written beside them; a swapped pair
// would open the wrong flag. To see what a specialist loses, look for the specialty in the lists:
// an Illusionist appears under Abjuration, Invocation and Necromancy, and keeps the other five
// traditional schools.
constexpr ByCode<magicschool, School> schools{
    {"Abjuration", &Character::abjurationschool, {Transmuter, Illusionist, ShadowWizard}},
    {"Alteration", &Character::alterationschool, {Abjurer, ForceMage}},
    {"Conjuration", &Character::conjurationschool, {Diviner, Invoker}},
    {"Divination", &Character::divinationschool, {Conjuror, SongWizard, ForceMage}},
    {"Enchantment", &Character::enchantmentschool, {Geometrist, Invoker, Necromancer, Dimensionalist, Artificer}},
    {"Illusion", &Character::illusionschool, {Abjurer, Alchemist, Geometrist, Necromancer}},
    {"Invocation",
     &Character::invocationschool,
     {Conjuror, Enchanter, Illusionist, ShadowWizard, SongWizard, Mentalist}},
    {"Necromancy",
     &Character::necromancyschool,
     {Alchemist, Transmuter, Enchanter, Illusionist, SongWizard, Dimensionalist, Mentalist, Artificer}},
    {"Alchemy", &Character::alchemyschool},
    {"Artifice", &Character::artificeschool},
    {"Dimension", &Character::dimensionschool},
    {"Force", &Character::forceschool},
    {"Geometry", &Character::geometryschool},
    {"Mental", &Character::mentalschool},
    {"Shadow", &Character::shadowschool},
    {"Song", &Character::songschool},
};

// The menu text spells the price out as "[5]", so the two must change together.
constexpr int schoolprice = 5;
// Rows 1 to 8, the same that the sale screen recommends in its text.
constexpr std::pair traditionalrows{number(Abjuration), number(Necromancy)};

// A hint shown when the character has a concern among `areas` or when `orwhen` holds. The name is
// only printed, never looked up in `schools`.
struct SchoolAdvice {
    std::string_view school;
    FocusSet areas;
    Condition orwhen = WHEN(false);
};

// Each matching line is shown, so one concern can bring several hints: Fire recommends both
// Invocation and Alchemy.
constexpr SchoolAdvice schooladvice[] = {
    {"Abjuration", {Guardianship}},
    {"Divination", {Oracles, Knowledge}},
    {"Enchantment", {Love, Lust, Kindness, Peace, BirthAndYouth, Beauty}},
    {"Illusion", {Art, Beauty, Trickery}, WHEN(c.concernsanity)},
    {"Invocation", {Fire, Storms, Cold}},
    {"Necromancy", {Death, Disease, Madness}},
    {"Alteration", {Crafts}},
    {"Alchemy", {Fire, Wind, Earth, FreshWater}},
    {"Artifice", {Crafts}},
    {"Mentalist", {Love, Lust, Hate}},
    {"Dimension", {Travel}},
    {"Song", {MusicAndDance}},
    {"Shadow", {Darkness, Light}},
};

// Marks spheres as a good choice for a wizard by specialty. It changes the display only, not what
// may be chosen.
struct SphereAdvice {
    SphereSet spheres;
    SchoolSet specialists;
};

constexpr SphereAdvice sphereadvice[] = {
    {{spherecode::Guardian, spherecode::Protection}, {Abjurer}},
    {{spherecode::Summoning}, {Conjuror}},
    {{spherecode::Elemental},
     {Alchemist, EarthWizard, FireWizard, Geometrist, IceWizard, Invoker, WaterWizard, ForceMage, Artificer}},
    {{spherecode::Charm}, {Enchanter, SongWizard, Mentalist}},
    {{spherecode::Necromantic}, {Necromancer}},
    {{spherecode::Sun}, {ShadowWizard}},
    {{spherecode::Astral}, {Dimensionalist}},
};

// Only a character with spendanything set may back out of a menu without choosing. For the others
// the question is put again.
OnBack onback(const Character& c) { return c.spendanything ? OnBack::Leave : OnBack::AskAgain; }

// Rows count from 1, as the enum does, so row 9 is Alchemy. The row must lie between 1 and
// schools.size().
const School& schoolinrow(int row) { return schools[codeof<magicschool>(row)]; }

void showschoolsforsale(const Character& c, Screen& screen) {
    screen.clear();
    for (int row = 1; row <= schools.size(); ++row) {
        const School& school = schoolinrow(row);
        // A school already open leaves an empty line, so the rest stay in place with their
        // numbers.
        if (!(c.*school.open)) screen.write(padded(row), ". ", school.name, " [5]");
        screen.line();
    }
    screen.lines({"", "We recommend any / all of 1-8.", ""});
    screen.write(c.charpoints, " points remain.  Enter your choice, \"0\" to exit: ");
}

// Four schools need usespellsmagic. The same test filters both the display and the accepted
// answers in wizardschool, so a hidden row cannot be typed in.
bool isincampaign(const Character& c, int row) {
    return c.usespellsmagic || !oneof(codeof<magicschool>(row), {Artifice, Dimension, Force, Mental});
}

void showschoolchoice(const Character& c, Screen& screen) {
    screen.clear();
    for (int row = 1; row <= schools.size(); ++row) {
        // Hidden schools take no line but keep their numbers: without usespellsmagic the list runs
        // 9, 13, 15, 16 after the traditional schools.
        if (isincampaign(c, row)) screen.line(padded(row), ". ", schoolinrow(row).name);
    }
    screen.line();
    for (const SchoolAdvice& advice : schooladvice) {
        if (hasconcern(c, advice.areas) || advice.orwhen(c)) screen.line(advice.school, " is a good choice.");
    }
    if (c.wizardlypriest) screen.write("Enter your choice, wizardly-priest...");
    if (hasspecial(c, specialcode::WizardlyPsionicist)) screen.write("Enter your choice, wizardly-psionicist...");
    if (c.isminorwizard) screen.write("Enter your choice, minor wizard...");
}

// The four elements come only together, as Elemental.
bool iswholesphere(int row) { return !SphereSet::range(spherecode::Air, spherecode::Water).has(spherelist[row].code); }

void showspherechoice(const Character& c, Screen& screen) {
    screen.clear();
    Columns{.left = {1, 40}, .rows = 14}.show(screen, spherelist.size(), [&](int row) {
        // An element gives an empty text but still uses its place, which keeps the other rows in
        // step with spherelist.
        if (!iswholesphere(row)) return std::string();
        const bool advised = std::ranges::any_of(sphereadvice, [&](const SphereAdvice& advice) {
            return advice.spheres.has(spherelist[row].code) && advice.specialists.has(c.specialty);
        });
        return concat(padded(row), ". ", spherelist[row].name, advised ? " (good choice)" : "");
    });
    screen.line();
    if (c.priestlywizard) screen.write("Enter your choice, priestly wizard...");
    if (hasspecial(c, specialcode::PriestlyPsionicist)) screen.write("Enter your choice, priestly psionicist...");
    if (c.isminorpriest) screen.write("Enter your choice, minor priest...");
}

}  // namespace

// Adds to what is open already. A school missing from `granted` is left as it was, not closed.
void grantschools(Character& c, const MagicSchools& granted) {
    for (const magicschool school : every<magicschool>) c.*schools[school].open |= granted.has(school);
}

// Starts from the eight traditional schools and only takes away, so a specialist never gets one of
// the later schools here, not even that of the specialty. The specialty must be set before the
// call.
void standardspecialist(Character& c, Dialogue& ask) {
    MagicSchools open = traditionalschools;
    for (const magicschool school : every<magicschool>) {
        if (schools[school].opposedby.has(c.specialty)) open.remove(school);
    }
    if (ischronomancer(c)) {
        open = open - timelessschools;
    }
    if (c.isarcanist) {
        // At most Abjuration, Conjuration, Divination and Necromancy remain for an arcanist, less
        // any that the specialty or the chronomancer rule has removed. The beep and the pause of a
        // second are the only use of `ask` in this function.
        open = open - MagicSchools{Invocation, Enchantment, Illusion, Alteration};
        ask.beep();
        ask.pause(std::chrono::seconds(1));
    }
    grantschools(c, open);
}

// Sells until the points run below the price or the player leaves: 12 points buy two schools and
// leave 2. Three classes are turned away at once, and a character with fewer than 5 points sees no
// menu.
void buyschools(Character& c, Dialogue& ask) {
    if (oneof(c.charclass, {classcode::Runecaster, classcode::FighterRunecaster, classcode::Arcanist})) return;
    const auto isopen = [&](const School& school) { return c.*school.open; };
    while (c.charpoints >= schoolprice) {
        const Question question{.low = 1,
                                .high = schools.size(),
                                .accepts = [&](int row) { return !isopen(schoolinrow(row)); },
                                .exit = std::ranges::any_of(schools, isopen) ? std::optional(0) : std::nullopt,
                                .onback = onback(c),
                                .draws = traditionalrows};
        // Backing out gives no row and counts as 0, which ends the sale without a charge.
        const int row = ask.choose(question, [&] { showschoolsforsale(c, ask); }).value_or(0);
        if (row == 0) return;
        c.charpoints -= schoolprice;
        c.*schoolinrow(row).open = true;
    }
}

// The choice costs no points. Backing out opens nothing, and picking a school that is already open
// changes nothing.
void wizardschool(Character& c, Dialogue& ask) {
    const Question question{.low = 1,
                            .high = schools.size(),
                            .accepts = [&](int row) { return isincampaign(c, row); },
                            .onback = onback(c),
                            .draws = traditionalrows};
    if (const auto row = ask.choose(question, [&] { showschoolchoice(c, ask); })) c.*schoolinrow(*row).open = true;
}

void priestspeciality(Character& c, Dialogue& ask) {
    const Question question{
        .low = 1, .high = spherelist.size(), .accepts = iswholesphere, .onback = onback(c), .draws = std::pair{1, 16}};
    if (const auto row = ask.choose(question, [&] { showspherechoice(c, ask); })) {
        const SphereFlags& sphere = sphereflags[spherelist[*row].code];
        // Both flags are needed for major access; `priest` alone means minor access, as in
        // grantpriestspheres.
        c.*sphere.priest = c.*sphere.priestmajor = true;
    }
}

}  // namespace stargen::stage2
