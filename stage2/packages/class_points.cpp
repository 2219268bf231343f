/*
 * Grants the points that a class brings and runs the package screen that spends them. A single
 * class takes one pass, while a dual-class career takes one pass for each phase, with the class
 * flags set as if that phase stood alone. In a pass the allowance is added first, deity powers are
 * reset where the class calls for it, a screen is picked from a table and repeated until accepted,
 * and the focus is then put back. The allowance and the choice of screen read the flags, so these
 * must be right before a pass begins.
 */
#include "stage2/packages/class_points.h"

#include <utility>

#include "core/rules/class_flags.h"
#include "core/rules/concerns.h"
#include "core/rules/levels.h"
#include "core/rules/sub_abilities.h"
#include "core/screens/displays.h"
#include "core/screens/edge.h"
#include "core/state/reset.h"
#include "stage2/packages/class_screens.h"
#include "stage2/packages/general_screen.h"
#include "stage2/priests/deity.h"
#include "stage2/restart.h"

namespace stargen::stage2 {
namespace {

using enum classcode;

struct ScreenRow {
    ClassSet classes;
    PackageScreen screen;
    // Rows without a condition always apply, so a row with one must stand above the plain row for
    // the same class.
    Condition when = WHEN(true);
};

constexpr ClassSet specialists = specialistwizards | ClassSet{Arcanist};

// Searched from the top. The plain Chronomancer row comes after the two with conditions, or it
// would catch the champions and raiders as well.
constexpr ScreenRow classscreens[] = {
    {{Fighter, Avenger}, fighterpackage},
    {{Paladin, SolamnicKnight}, paladinpackage},
    {{Ranger}, rangerpackage},
    {{Cleric, Anchorite}, anchoritepackage},
    {{Druid, Crusader, Monk, Shaman}, druidpackage},
    {{Magician}, magepackage},
    {specialists, specialistpackage},
    {{Chronomancer}, championpackage, WHEN(c.chronokind == chronocode::TemporalChampion)},
    {{Chronomancer}, raiderpackage, WHEN(c.chronokind == chronocode::TemporalRaider)},
    {{Chronomancer}, chronomancerpackage},
    {{Thief, Gypsy}, thiefpackage},
    {{Bard}, bardpackage},
    {{Psionicist}, psionicistpackage},
};

PackageScreen screenfor(const Character& c, classcode charclass) {
    for (const ScreenRow& row : classscreens) {
        if (row.classes.has(charclass) && row.when(c)) return row.screen;
    }
    // Classes without a row end up here, among them Undead and NonAdventurer, for which
    // clericpackage has branches of its own.
    return clericpackage;
}

void runscreen(Character& c, Dialogue& ask, PackageScreen screen, int classslot = 0) {
    untilaccepted(c, [&] {
        // Built inside the loop, so each attempt starts with a fresh Visit. Slot 0 stands for a
        // class outside a career, whose phases count from 1.
        Visit visit(c, ask, classslot);
        return screen(visit);
    });
}

// On Krynn a fighter-magician or fighter-cleric sees the screens of both classes, each as if the other were not there.
void runhalves(Character& c, Dialogue& ask, Flag calling, PackageScreen screen) {
    // The second calling is off during the fighter screen, and the two warrior flags are off
    // during the other. All of them are on again at the end, as the combined class needs.
    c.*calling = false;
    runscreen(c, ask, fighterpackage);
    c.*calling = true;
    c.iswarrior = c.isfighter = false;
    runscreen(c, ask, screen);
    c.iswarrior = c.isfighter = true;
}

int priestallowance(const Character& c) {
    // A ChronomancerPriest gets nothing as a priest, because wizardallowance has his 100.
    // Otherwise classallowance would add both sums.
    if (!c.ispriest || c.chronokind == chronocode::ChronomancerPriest) return 0;
    if (c.isdruid) return 100;
    if (c.isshaman || c.ismonk || c.iscrusader) return 120;
    return c.milieu == milieucode::Dragonlance ? 30 : 125;
}

// The order of the tests settles overlaps. Runecasters are paid before the chronokind is looked
// at, and a magician gets 40 even if he also has a specialty.
int wizardallowance(const Character& c) {
    if (!c.iswizard) return 0;
    if (oneof(c.charclass, {Runecaster, FighterRunecaster})) return 20;
    switch (c.chronokind) {
        case chronocode::StandardChronomancer: return 30;
        case chronocode::TemporalChampion: return 35;
        case chronocode::TemporalRaider:
        case chronocode::ChronomancerPriest: return 100;
        default: break;
    }
    if (c.ismagician) return 40;
    return c.specialty != schoolcode::NoSpecialty ? 30 : 0;
}

int classallowance(const Character& c) {
    // A grade replaces the class sums altogether.
    if (c.npcgrade != gradecode::NoGrade) return gradepoints(c);
    // The sums add up for combined classes: with both isfighter and isthief set, the result is 15
    // + 80 = 95. A Solamnic Knight gets 60 in place of the fighter's 15, not on top of it.
    int points = priestallowance(c) + wizardallowance(c);
    if (c.isfighter && !c.solamnicknight) points += 15;
    if (c.ispaladin || c.isranger || c.solamnicknight) points += 60;
    if (c.isthief) points += 80;
    if (c.isbard) points += 70;
    if (c.ispsionicist) points += c.psionicistrules ? 30 : 35;
    return points;
}

void grantallowance(Character& c, Dialogue& ask, classcode charclass) {
    const int allowance = classallowance(c);
    // Added and not assigned, so points left from an earlier phase stay available.
    c.charpoints += allowance;
    // A later phase of a career follows the review of the one before, which may leave no room for these three rows.
    if (rowsleft(ask) < 2) ask.clear();
    ask.write("The ");
    if (c.npcgrade != gradecode::NoGrade) ask.write(gradenames[c.npcgrade], ' ');
    ask.line(c.classname[charclass], c.charclass == NonAdventurer ? "" : " class", " receives ", allowance,
             " new character points.");
    ask.line();
    ask.presstocontinue();
}

// The chosen focus outlasts every screen. In a campaign of named sects everyone has the focus Generic.
void regrantfocus(Character& c) {
    c.focus = c.namedsects ? focuscode::Generic : c.focuscopy;
    deitygrants(c);
}

void classpoints(Character& c, Dialogue& ask, classcode charclass, int classslot = 0) {
    grantallowance(c, ask, charclass);
    // The classes not named here lose the deity powers they came with before their screen opens.
    // In a career, phasepoints gives the areas of the earlier god back afterwards.
    if (!oneof(charclass, {Cleric, Paladin, Ranger})) resetdeitypowers(c);

    const bool onkrynn = c.milieu == milieucode::Dragonlance;
    if (onkrynn && charclass == FighterMagician) {
        runhalves(c, ask, &Character::iswizard, magepackage);
    } else if (onkrynn && charclass == FighterCleric) {
        runhalves(c, ask, &Character::ispriest, anchoritepackage);
    } else {
        runscreen(c, ask, screenfor(c, charclass), classslot);
    }
    regrantfocus(c);
}

void addphaseflags(Character& c, classcode charclass) {
    setclassflags(c, charclass);
    // A Gypsy counts as a thief too and so draws the thief's 80 points. The |= keeps a flag that
    // is already set, which careerpoints relies on when it joins its phases.
    c.isthief |= charclass == Gypsy;
}

// A phase is set up as if its class were the only one. One without a god of its own leaves the earlier god's areas.
void phasepoints(Character& c, Dialogue& ask, classcode charclass, int classslot) {
    // Copied before anything is cleared, since classpoints may reset the areas that the loop below
    // has to restore.
    const Character before = c;
    clearclassflags(c);
    c.solamnicknight = false;
    addphaseflags(c, charclass);
    classpoints(c, ask, charclass, classslot);

    if (c.ispriest || c.ispaladin || c.isranger) return;
    for (const focuscode area : every<focuscode>) {
        if (hasconcern(before, area)) grantconcern(c, area);
    }
}

void careerpoints(Character& c, Dialogue& ask) {
    // Listed before the loop, because phasepoints clears the class flags of the character.
    const std::vector<ClassPhase> phases = classphases(c);
    regrantfocus(c);
    for (int classslot = 1; const ClassPhase& phase : phases) phasepoints(c, ask, phase.charclass, classslot++);
    // After the last phase only its own flags are set. This pass adds those of the other phases,
    // so that the later steps see the whole career.
    for (const ClassPhase& phase : phases) addphaseflags(c, phase.charclass);
}

}  // namespace

void classpackages(Character& c, Dialogue& ask) {
    // Cleared first, so that a value found here afterwards comes from this run. The driver skips
    // the sub-abilities when it is set.
    ask.goback = false;
    // The race does not count while class abilities are bought.
    c.racecopy = std::exchange(c.race, racecode::NoRace);
    ask.clear();
    if (c.charclass == DualClass) {
        careerpoints(c, ask);
    } else {
        classpoints(c, ask, c.charclass);
    }
    c.race = c.racecopy;
}

void nonadventurerbonus(Character& c, Dialogue& ask) {
    // The table that limits the number of languages serves here as a number of points.
    const int forknowledge = bonusprofs[c.knowledge];
    // Comes on top of the grade points that clericpackage has already given: with 20 grade points
    // and 3 for Knowledge, this adds 23 to whatever is left.
    c.charpoints += gradepoints(c) + forknowledge;
    // Below the kit menu there is no room left, so the lines follow the header on a screen of their own.
    ask.clear();
    showheader(c, ask);
    ask.line("You get an additional ", gradepoints(c), " points for your non-adventuring status.");
    if (forknowledge > 0) ask.line("Your high knowledge provides an additional ", forknowledge, " points.");
    ask.line("This is ", c.charpoints, " points total.");
    ask.lines({"You probably want to divide these between weapon and non-weapon proficiencies.", ""});
    ask.write("Press \"Enter\" to continue....");
    ask.readline();
}

}  // namespace stargen::stage2
