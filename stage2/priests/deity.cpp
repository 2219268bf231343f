/*
 * Lets the player settle what a priest serves: a god of Krynn, a named sect of up to four areas,
 * or a single focus. choosedeity first offers a focus kept from before, then repeats chooseafresh
 * until a choice stands, and each fresh round begins by renouncing the last. The area being taken
 * travels through the character's focus: takearea sets it, and deitygrants turns it into a concern
 * and cheap proficiencies. For a sect this happens once per picked area, with offworldclergy still
 * false.
 */
#include "stage2/priests/deity.h"

#include "core/rules/class_flags.h"
#include "core/rules/concerns.h"
#include "core/rules/proficiencies.h"
#include "core/screens/displays.h"
#include "core/state/reset.h"
#include "stage2/priests/area_menu.h"
#include "stage2/priests/krynn_gods.h"

namespace stargen::stage2 {
namespace {

using enum focuscode;

// The three area sets do not overlap, so one focus sets at most one flag. A sect can collect more:
// War and then Magic leaves both the fighter and the mage flag true.
struct CheapProficiencies {
    Flag granted;
    std::string_view group;
    FocusSet areas;
};

constexpr CheapProficiencies cheapproficiencies[] = {
    {&Character::sectfighterprofs,
     "fighter",
     {Animals, Athletics, Fishing, Guardianship, Hunting, Justice, Kindness, Metalworking, Storms, Strength, Sun,
      Vengeance, War, Wilderness, Wind}},
    {&Character::sectwizardprofs, "mage", {Fire, Knowledge, Light, Literature, Luck, Magic, Moon, Philosophy}},
    {&Character::sectthiefprofs, "thief", {Commerce, Crafts, Theft, Trickery, Wealth}},
};

struct FreeProficiency {
    profcode proficiency;
    FocusSet areas;
};

// Every other focus teaches Religion.
constexpr FreeProficiency freeproficiencies[] = {
    {profcode::ReadingWriting, {Knowledge, Literature, Missions, Oracles, Peace, Philosophy}},
    {profcode::Appraising, {Commerce, Crafts, Theft, Wealth}},
    {profcode::LocalHistory, {Ancestors, Cities, Destiny, Vengeance}},
    {profcode::Healing, {BirthAndYouth, Healing, Love}},
    {profcode::Herbalism, {Disease, Fertility, Madness}},
    {profcode::WeatherKnowledge, {Sky, Storms, Wind}},
    {profcode::Cryptography, {Dawn, Travel}},
    {profcode::Endurance, {Athletics, Strength}},
    {profcode::FireBuilding, {Fire, Wilderness}},
    {profcode::Gaming, {Luck, Misfortune}},
    {profcode::Agriculture, {Agriculture}},
    {profcode::AnimalLore, {Nature}},
    {profcode::AnimalHandling, {Animals}},
    {profcode::Astronomy, {Moon}},
    {profcode::Blacksmithing, {Metalworking}},
    {profcode::BlindFighting, {Darkness}},
    {profcode::Disguise, {Trickery}},
    {profcode::Fishing, {Fishing}},
    {profcode::Hunting, {Hunting}},
    {profcode::Navigation, {Stars}},
    {profcode::Seamanship, {Oceans}},
    {profcode::SetSnares, {Guardianship}},
    {profcode::Spellcraft, {Magic}},
    {profcode::ArcticSurvival, {Cold}},
    {profcode::Swimming, {FreshWater}},
    {profcode::Weaponsmithing, {War}},
    {profcode::Caving, {Earth}},
    {profcode::Painting, {Art}},
    {profcode::Winemaking, {Wine}},
    {profcode::PublicSpeaking, {Communication}},
    {profcode::LegalProcedure, {Justice}},
};

// No area stands in two rows, so their order does not matter. Commerce gives Appraising; Sun is in
// no row and falls through to Religion.
profcode freeproficiency(focuscode focus) {
    for (const auto& [proficiency, areas] : freeproficiencies) {
        if (areas.has(focus)) return proficiency;
    }
    return profcode::Religion;
}

void setfocus(Character& c, focuscode focus) { c.focus = c.focuscopy = focus; }

void takearea(Character& c, focuscode area) {
    setfocus(c, area);
    deitygrants(c);
}

// Nothing of an earlier god, sect or focus survives a new choice.
void renounce(Character& c) {
    resetdeitypowers(c);
    leavegod(c);
    // deitygrants only ever turns these flags on, so they must be cleared before another choice.
    // This also takes back the fighter proficiencies of a Krynn god, which leavegod does not
    // touch.
    for (const CheapProficiencies& cheap : cheapproficiencies) c.*cheap.granted = false;
    c.sectfreeprof = profcode::NoProficiency;
    c.focusname = Priesthood{}.focusname;
}

// False for off-world clergy.
bool choosekrynngod(Character& c, Dialogue& ask) {
    const Pantheon& gods = pantheon(c.alignment);
    const int offworld = gods.size() + 1;
    const int answer = ask.number(1, offworld, [&] {
        ask.clear();
        for (int entry = 1; entry < offworld; ++entry) ask.line(entry, ". ", "Ministers of ", gods[entry].name);
        ask.lines({"", "8. Off-World Clergy", ""});
        ask.write("Enter your choice (1-8): ");
    });
    // With a god this Generic stays, since the god's own areas are granted from its table entry.
    // Off-world clergy goes on to a sect or focus that replaces it.
    setfocus(c, Generic);
    if (answer != offworld) servegod(c, gods[answer]);
    return answer != offworld;
}

int picksectareas(Character& c, Dialogue& ask) {
    int picked = 0;
    for (; picked < maxsectareas; ++picked) {
        const auto area = asksectarea(c, ask, picked + 1);
        if (!area) break;
        takearea(c, *area);
    }
    return picked;
}

std::string asksectname(Dialogue& ask) {
    for (;;) {
        ask.write("Name your sect: ");
        std::string name = ask.readline();
        if (!name.empty() && name != Priesthood{}.focusname) return name;
    }
}

// Whether the sect is accepted. One with a single area gets Generic for nothing.
bool foundsect(Character& c, Dialogue& ask) {
    const bool freegeneric = picksectareas(c, ask) == 1;
    c.concerngeneric |= freegeneric;
    ask.clear();
    // Any answer but yes or no asks for the name again, while the areas stay as picked.
    for (;;) {
        c.focusname = asksectname(ask);
        ask.clear();
        ask.line(c.focusname);
        for (const std::string_view label : concernlabels(c)) {
            ask.write("  ", label, freegeneric && label == focusnames[Generic] ? " (free)" : "");
        }
        ask.lines({"", ""});
        ask.write("Okay? (Y/N) ");
        const Reply reply = ask.typedyesno();
        if (reply == Reply::Yes || reply == Reply::No) return reply == Reply::Yes;
    }
}

// A refused sect is renounced before the next attempt, so that its areas do not add up with the
// new ones.
void choosesect(Character& c, Dialogue& ask) {
    while (!foundsect(c, ask)) renounce(c);
    // Set only after acceptance, because deitygrants would grant nothing for the areas still being
    // picked.
    c.offworldclergy = true;
}

// Takes the focus with its free proficiency, and tells whether the player keeps it.
bool tryfocus(Character& c, Dialogue& ask, focuscode focus) {
    // Taken before the question because the screen below reads the flags that deitygrants sets.
    // After a no, the grants stay until chooseafresh renounces them.
    takearea(c, focus);
    c.sectfreeprof = freeproficiency(focus);
    return ask.confirm([&] {
        ask.clear();
        showheader(c, ask);
        ask.line("Clerics of ", focusnames[focus], " get free proficiency in ", profname(c, c.sectfreeprof), '.');
        for (const CheapProficiencies& cheap : cheapproficiencies) {
            if (c.*cheap.granted) ask.line("  They also can buy ", cheap.group, " proficiencies cheap.");
        }
        ask.line();
        ask.write("  ", focusnames[focus], " focus okay? (Y/N) ");
    });
}

// The focus of an earlier choice. On Krynn, Generic only stands in for a god, who is chosen afresh.
focuscode keptfocus(const Character& c) {
    const focuscode focus = c.focus != NoFocus ? c.focus : c.focuscopy;
    return c.namedsects || (c.milieu == milieucode::Dragonlance && focus == Generic) ? NoFocus : focus;
}

// On Krynn the god comes first, and off-world clergy falls through to the sect or focus. False,
// for no focus or a refused one, makes choosedeity call this again.
bool chooseafresh(Character& c, Dialogue& ask) {
    renounce(c);
    if (c.milieu == milieucode::Dragonlance && choosekrynngod(c, ask)) return true;
    if (c.namedsects) {
        choosesect(c, ask);
        return true;
    }
    const auto focus = askfocus(c, ask);
    return focus && tryfocus(c, ask, *focus);
}

}  // namespace

void choosedeity(Character& c, Dialogue& ask) {
    c.offworldclergy = false;
    specialistnames(c);
    // Time is taken without a question, and no free proficiency is set here.
    if (!c.namedsects && c.chronokind == chronocode::ChronomancerPriest) return takearea(c, Time);

    bool chosen = keptfocus(c) != NoFocus && tryfocus(c, ask, keptfocus(c));
    while (!chosen) chosen = chooseafresh(c, ask);
}

void deitygrants(Character& c) {
    // An accepted sect already holds its areas and its focus reads Generic, so a later call would
    // otherwise grant Generic as well.
    if (c.offworldclergy) return;
    if (c.focus != NoFocus) grantconcern(c, c.focus);
    for (const CheapProficiencies& cheap : cheapproficiencies) c.*cheap.granted |= cheap.areas.has(c.focus);
    // Must come last, since the lines above read the picked area from focus. From here on a sect's
    // areas are kept as concerns, not in focus.
    if (c.namedsects) setfocus(c, Generic);
}

}  // namespace stargen::stage2
