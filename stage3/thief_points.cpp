/*
 * Sets a character's thief skill percentages and lets the player spread bonus points over them.
 * choosethiefskills picks the starting percentages by class, race and ability scores adjust them,
 * the trap question is settled, and skills without their flag go to zero. The table skills ties
 * each percentage to its label, its ownership flag and who may raise it, and the other steps reach
 * the character through its member pointers. The points still to be spent live on the character
 * itself, so one copy taken before the first raise is enough to restore everything when the result
 * is rejected.
 */
#include "stage3/thief_points.h"

#include "core/rules/levels.h"
#include "core/rules/thief_skills.h"
#include "core/screens/displays.h"
#include "core/screens/menu.h"

namespace stargen::stage3 {
namespace {

// Points spent here never carry a skill past this, however many are left.
constexpr int highestpercent = 95;
constexpr std::chrono::seconds cheaterspause{10};
constexpr std::string_view combinedtrapslabel = "Find/Remove Traps:";

// Anyone marks a skill that a bard or a raider without the thief class may raise too; Thief keeps
// it to characters with isthief set.
enum class Raiser { Anyone, Thief };

struct Skill {
    std::string_view label;  // the find-traps line has the character's own
    Integer ThiefSkills::*percent;
    Flag owned;
    Raiser raiser;
};

// The order here is the order of the menu. Finding and removing traps share the flag hasfindtraps,
// so a character owns both or neither.
constexpr Skill skills[] = {
    {"Pick Pockets:     ", &ThiefSkills::pickpockets, &Character::haspickpockets, Raiser::Anyone},
    {"Open Locks:       ", &ThiefSkills::openlocks, &Character::hasopenlocks, Raiser::Thief},
    {"", &ThiefSkills::findtraps, &Character::hasfindtraps, Raiser::Thief},
    {"Remove Traps:     ", &ThiefSkills::removetraps, &Character::hasfindtraps, Raiser::Thief},
    {"Move Silently:    ", &ThiefSkills::movesilently, &Character::hasmovesilently, Raiser::Thief},
    {"Hide in Shadows:  ", &ThiefSkills::hideinshadows, &Character::hashideinshadows, Raiser::Thief},
    {"Detect Noise:     ", &ThiefSkills::detectnoise, &Character::hasdetectnoise, Raiser::Anyone},
    {"Climb Walls:      ", &ThiefSkills::climbwalls, &Character::hasclimbwalls, Raiser::Anyone},
    {"Read Languages:   ", &ThiefSkills::readlanguages, &Character::hasreadlanguages, Raiser::Anyone},
    {"Detect Magic:     ", &ThiefSkills::detectmagic, &Character::hasdetectmagic, Raiser::Anyone},
    {"Detect Illusion:  ", &ThiefSkills::detectillusion, &Character::hasdetectillusion, Raiser::Thief},
    {"Bribe Official:   ", &ThiefSkills::bribeofficial, &Character::hasbribe, Raiser::Thief},
    {"Dig Tunnel:       ", &ThiefSkills::digtunnel, &Character::hastunneling, Raiser::Thief},
    {"Escape Bonds:     ", &ThiefSkills::escapebonds, &Character::hasescapebonds, Raiser::Thief},
};

bool israider(const Character& c) { return c.chronokind == chronocode::TemporalRaider; }

// The stealth of a fighter or a ranger follows a table of its own.
bool ownsthiefskill(const Character& c) {
    return std::ranges::any_of(skills, [&](const Skill& skill) {
        if (skill.percent == &ThiefSkills::movesilently && (c.isfighter || c.isranger)) return false;
        if (skill.percent == &ThiefSkills::hideinshadows && c.isranger) return false;
        return c.*skill.owned;
    });
}

void basethiefskills(Character& c) {
    // The whole ThiefSkills part is replaced, so earlier percentages are lost. Only detectnoise
    // survives, if it is above 15, because it is read before the assignment takes place.
    static_cast<ThiefSkills&>(c) = {.pickpockets = 15,
                                    .openlocks = 10,
                                    .findtraps = 5,
                                    .removetraps = 5,
                                    .movesilently = 10,
                                    .hideinshadows = 5,
                                    .detectnoise = std::max<int>(c.detectnoise, 15),
                                    .climbwalls = 60,
                                    .readlanguages = 0,
                                    .detectmagic = 5,
                                    .detectillusion = 10,
                                    .bribeofficial = 5,
                                    .digtunnel = 15,
                                    .escapebonds = 10};
    // Has to follow the table, since it replaces the 5 set there: roguelevel 5 gives 50 + 2 * 5 =
    // 60.
    if (c.domain == domaincode::Tovag) c.hideinshadows = 50 + 2 * c.roguelevel;
    if (c.heritage == heritagecode::Corvara) c.openlocks += 10;
}

void adjustskills(Character& c) {
    racethiefskills(c);
    scorethiefskills(c);
}

void bardbaseskills(Character& c) {
    c.pickpockets = 10;
    c.detectnoise = 20;
    c.climbwalls = 50;
    c.readlanguages = 5;
}

// Works in layers whose order matters: the table resets everything, then come the bard's values,
// the raider's shifts, race and scores, and the proficiency. A raider who is no bard, for example,
// has climbwalls at 60 + 10 = 70 before race and scores count.
void thiefskills(Character& c) {
    basethiefskills(c);
    if (c.isbard) {
        bardbaseskills(c);
        // Replaces the 5 for readlanguages that bardbaseskills has just set.
        c.readlanguages = c.detectmagic = 10;
    }
    if (israider(c)) {
        for (Integer* skill : {&c.pickpockets, &c.findtraps, &c.removetraps}) *skill -= 5;
        for (Integer* skill : {&c.openlocks, &c.movesilently, &c.detectnoise, &c.climbwalls}) *skill += 10;
        for (Integer* skill : {&c.hideinshadows, &c.readlanguages}) *skill += 5;
    }
    adjustskills(c);
    if (c.hasprof[profcode::Locksmithing]) c.openlocks += 20;
    // Comes last so that no adjustment above can lift climbwalls past the ceiling again.
    c.climbwalls = std::min<int>(c.climbwalls, highestpercent);
}

// Sets just four skills before adjusting, so the others enter adjustskills with whatever they
// held; clearunownedskills later zeroes those that the bard does not own.
void bardskills(Character& c) {
    bardbaseskills(c);
    adjustskills(c);
}

void findtrapsonly(Character& c) {
    c.findtrapslabel = combinedtrapslabel;
    basethiefskills(c);
    adjustskills(c);
}

// Repeats until the answer is exactly 1 or 2, so an empty line brings the question back.
void asktraps(Character& c, Dialogue& ask) {
    std::string answer;
    while (answer != "1" && answer != "2") {
        ask.clear();
        ask.lines({"\"Find Traps\" and \"Remove Traps\":", "  1. One ability",
                   "  2. Two abilities, with intelligence bonus for finding"});
        ask.write("Enter your choice: ");
        answer = ask.readline();
    }
    // Keeps choosethiefskills from asking this again for the same character.
    c.thiefphaseflag = true;
    // True means that both abilities are one: findtraps then carries the shared percentage,
    // removetraps goes to zero, and raisableskills leaves it off the menu.
    c.splittraps = answer == "1";
    c.findtrapslabel = c.splittraps ? combinedtrapslabel : "Find Traps:       ";
    if (c.splittraps) c.removetraps = 0;
}

// Everybody can listen; any other skill that is not owned has no percentage.
void clearunownedskills(Character& c) {
    for (const Skill& skill : skills) {
        if (!(c.*skill.owned) && skill.percent != &ThiefSkills::detectnoise) c.*skill.percent = 0;
    }
}

// Rows that do not qualify are left out and the rest close up, so a number on the screen is a
// position in this menu, not in skills.
Menu<Skill> raisableskills(const Character& c) {
    Menu<Skill> menu;
    for (const Skill& skill : skills) {
        if (c.splittraps && skill.percent == &ThiefSkills::removetraps) continue;
        if (c.*skill.owned && (c.isthief || skill.raiser == Raiser::Anyone)) menu.add(skill);
    }
    return menu;
}

int thiefpoints(int level) { return 30 + 30 * level; }
int bardpoints(int level) { return 5 + 15 * level; }

// Nothing for a dual-class character whose bard or thief phase is still to come.
std::optional<int> bonuspoints(const Character& c) {
    // The raider counts wizard levels, the others rogue levels: a thief of level 1 gets 30 + 30 =
    // 60 points, a bard 5 + 15 = 20.
    int points = israider(c) ? 20 + 20 * c.wizardlevel
                 : c.isbard  ? bardpoints(c.roguelevel)
                             : thiefpoints(c.roguelevel);
    // A phase replaces the figure above. Bard is looked up first, so the thief phase has the last
    // word for a character with both.
    for (const classcode rogue : {classcode::Bard, classcode::Thief}) {
        for (const ClassPhase& phase : classphases(c)) {
            if (phase.charclass != rogue) continue;
            if (c.level <= phase.start) return std::nullopt;
            // Once the phase is over, its own length counts. A thief phase with start 3 and levels
            // 4 gives nothing up to level 3, follows roguelevel from 4 to 7, and from level 8 on
            // stays at 30 + 30 * 4 = 150.
            const int level = c.level > phase.start + phase.levels ? phase.levels : int{c.roguelevel};
            points = rogue == classcode::Bard ? bardpoints(level) : thiefpoints(level);
        }
    }
    return points + (c.race == racecode::MongrelFolk ? 5 : 0);
}

void showskills(const Character& c, const Menu<Skill>& menu, Screen& screen) {
    screen.clear();
    // Counts from 1 to match the index that raiseskill uses on the menu.
    for (int number = 1; const Skill& skill : menu) {
        screen.write(padded(number++), ". ");
        showthiefskill(screen, skill.label.empty() ? c.findtrapslabel.view() : skill.label, c.*skill.percent);
    }
}

bool isstealth(const Skill& skill) {
    return skill.percent == &ThiefSkills::movesilently || skill.percent == &ThiefSkills::hideinshadows;
}

// One pair of questions, and the quip that follows it.
void raiseskill(Character& c, const Menu<Skill>& menu, Dialogue& ask) {
    ask.line(c.thiefbonuspoints, " bonus points to distribute... ");
    ask.lines({"", ""});
    ask.write("Which ability will you raise? (1-", menu.size(), "): ");
    ask.getnumber(1, menu.size());
    // The early returns spend nothing; the loop in distributethiefpoints draws the list again and
    // asks anew.
    if (!ask.gotnumber) return ask.line("BOO HOO");
    if (!between(ask.numbergot, 1, menu.size())) return ask.line("HOO HOO");
    Integer& percent = c.*menu[ask.numbergot].percent;

    // The limit for one turn grows with the level: eight skills at roguelevel 3 allow 30 + 8 * 2 =
    // 46 points, or fewer if fewer are left. The same skill may be raised again next turn.
    const int most = std::min<int>(30 + menu.size() * (c.roguelevel - 1), c.thiefbonuspoints);
    ask.write("How many points? ");
    ask.getnumber(1, most);
    if (!ask.gotnumber) return;
    if (!between(ask.numbergot, 0, most)) {
        ask.line("Nuh-uh!");
        return ask.pause(cheaterspause);
    }
    // Points above the ceiling are not charged: 20 points on a skill at 90 use 5 and leave 15. A
    // skill already past 95 has a negative gap, which becomes 0. The range check above also keeps
    // the upper bound of the clamp from falling below its lower one.
    const int used = std::clamp(highestpercent - percent, 0, ask.numbergot);
    percent += used;
    c.thiefbonuspoints -= used;
    ask.line("OOOOOH");
}

// Whether the user keeps the result.
bool distributethiefpoints(Character& c, Dialogue& ask) {
    const Menu<Skill> menu = raisableskills(c);
    // Stealth that is settled here takes the place of a ranger's on the sheet.
    c.wildernessnote |= std::ranges::any_of(menu, isstealth);

    // When the points cover all gaps together, say 5 + 15 = 20, every skill goes to 95 without a
    // question. This also catches an empty menu, whose room is 0, and ensures that the loop below
    // has a skill that can still take points.
    int room = 0;
    for (const Skill& skill : menu) room += highestpercent - c.*skill.percent;
    if (c.thiefbonuspoints >= room) {
        for (const Skill& skill : menu) c.*skill.percent = highestpercent;
        return true;
    }

    for (;;) {
        showskills(c, menu, ask);
        if (c.thiefbonuspoints > 0) {
            raiseskill(c, menu, ask);
            continue;
        }
        // At level 1 the result stands without a confirmation.
        if (c.roguelevel == 1) return true;
        ask.write("Is this okay? (Y/N) ");
        const Reply reply = ask.typedyesno();
        // A no makes the caller restore its copy; a reply that is neither yes nor no shows the
        // list again.
        if (reply == Reply::Yes || reply == Reply::No) return reply == Reply::Yes;
        ask.line("WAAA!");
    }
}

}  // namespace

void choosethiefskills(Character& c, Dialogue& ask) {
    computelevels(c, c.level);
    // A raider who is no bard gets the thief's treatment even without the class. A thief who is
    // also a bard comes here too, and thiefskills adds the bard's values.
    if (c.isthief || (israider(c) && !c.isbard)) {
        ask.clear();
        thiefskills(c);
    } else if (c.isbard) {
        bardskills(c);
    } else {
        // Other classes get percentages at most: no trap question, no clearing and no bonus
        // points.
        if (ownsthiefskill(c)) findtrapsonly(c);
        return;
    }

    if (c.hasfindtraps && !c.thiefphaseflag) asktraps(c, ask);
    clearunownedskills(c);
    const auto points = bonuspoints(c);
    if (!points) return;
    c.thiefbonuspoints = *points;
    // Copied after the points are set, so a rejection brings back the full amount along with the
    // percentages.
    const Character start = c;
    while (!distributethiefpoints(c, ask)) c = start;
}

}  // namespace stargen::stage3
