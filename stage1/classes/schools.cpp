/*
 * Offers the magician in a combination a specialist school and turns the choice into names. Each
 * school's table row supplies its title and the scores it asks, and offeredname weighs that row
 * against the character and the allowed classes to decide whether the school can be picked and
 * under which name. askspecialist uses this one test both to draw the menu and to accept an
 * answer, so the two cannot disagree, and stores the result in c.specialty. namespecialist reads
 * c.specialty and therefore has to run after the choice.
 */
#include "stage1/classes/schools.h"

#include "core/rules/class_flags.h"
#include "core/screens/edge.h"
#include "stage1/prompts.h"

namespace stargen::stage1 {
namespace {

struct School {
    std::string_view name;
    Scores minimums;
    std::string_view spellsandmagicname;  // for the schools of that book, when the scores alone open them
};

constexpr ByCode<schoolcode, School> schools{
    {"Abjuration", {.wisdom = 15}},
    {"Air"},
    {"Alchemy", {.intelligence = 15}},
    {"Alteration", {.dexterity = 15}},
    {"Conjuration-Summoning", {.constitution = 15}},
    {"Divination", {.wisdom = 16}},
    {"Earth"},
    {"Enchantment-Charm", {.charisma = 16}},
    {"Fire"},
    {"Geometry", {.intelligence = 15}},
    {"Ice"},
    {"Illusion", {.dexterity = 16}},
    {"Invocation-Evocation", {.constitution = 16}},
    {"Necromancy", {.wisdom = 16}},
    {"Shadow", {.intelligence = 15}},
    {"Song", {.intelligence = 14}},
    {"Water"},
    {"Wild Magic", {.intelligence = 16}},
    {"Dimensions", {.intelligence = 16}, "Dimensionalist"},
    {"Force", {.constitution = 15, .intelligence = 12}, "Force Wizard"},
    {"Mentalism", {.intelligence = 15, .wisdom = 16}, "Mentalist"},
    {"Artifice", {.constitution = 15, .intelligence = 12}, "Artificer"},
};

// Empty for a school that is not on offer.
std::string_view offeredname(const Character& c, const ClassSet& allowed, schoolcode code) {
    const School& school = schools[code];
    // Scores alone can open a school to a cleric-magician. With intelligence 16, Dimensions is
    // offered as "Dimensionalist" if usespellsmagic is set; if not, control falls through and the
    // school needs its specialist class in `allowed`, as it does for other combinations.
    if (c.charclass == classcode::ClericMagician && meets(c, school.minimums)) {
        if (school.spellsandmagicname.empty()) return school.name;
        if (c.usespellsmagic) return school.spellsandmagicname;
    }
    return allowed.has(specialistclass(code)) ? school.name : "";
}

bool wantstospecialize(const Character& c, Dialogue& ask) {
    return ask.confirm([&] {
        ask.clear();
        if (!c.multispecialist) {
            ask.line("A cleric-magician might be a specialist-wizard.");
            ask.line(" This would help define the focus of ", hisher[c.sex], " ministry.");
            ask.lines({" For example, a cleric-enchanter might focus on \"love\" or \"madness\".", ""});
        }
        ask.write("Do you want to be a specialist mage? (Y/N) ");
    });
}

}  // namespace

Scores schoolminimums(schoolcode school) { return schools[school].minimums; }

void askspecialist(Character& c, const ClassSet& allowed, Dialogue& ask) {
    // Gnomes are not asked at all. Leaving here keeps c.specialty as it was.
    if (c.race == racecode::Gnome || !wantstospecialize(c, ask)) return;

    const auto offered = [&](schoolcode school) { return !offeredname(c, allowed, school).empty(); };
    // The exit answer is the "0" of the prompt. It lies below `low`, so declining needs no row in
    // the table.
    const Question question{.low = 1,
                            .high = schools.size(),
                            .accepts = [&](int answer) { return offered(codeof<schoolcode>(answer)); },
                            .exit = number(schoolcode::NoSpecialty),
                            .drawagain = DrawAgain::AfterQuestionMark};
    c.specialty = codeof<schoolcode>(insist(ask, question, [&] {
        ask.clear();
        for (const schoolcode school : every<schoolcode>) {
            // The code number is also the screen row, so a school that is not offered leaves a gap
            // and the others keep their places.
            if (offered(school)) ask.writeat(1, number(school), numbered(school, offeredname(c, allowed, school)));
        }
        movebelow(ask, 20);
        ask.write("Enter your choice (\"0\" to remain a generalist): ");
    }));
}

void namespecialist(Character& c) {
    c.packagechoice = c.specialty;
    specialistnames(c);
}

}  // namespace stargen::stage1
