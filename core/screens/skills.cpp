/*
 * Writes a character's proficiencies and high-level skills as running lists, each a heading, its
 * items and a line end. Both proficiency lists take the plain ones from the flags in code order,
 * then those kept as separate specifics through writespecifics, and close with endotherskills. The
 * summary's forms append ratings; the purchase forms give bare names. Both high-level lists share
 * writehiproficiencies and differ only in the text that follows each name.
 */
#include "core/screens/skills.h"

#include <algorithm>

#include "core/rules/proficiencies.h"
#include "core/screens/edge.h"

namespace stargen {
namespace {

using enum profcode;

// Their specifics stand for them, even where the proficiency itself was a gift.
constexpr ProfSet neverlisted{MusicalInstrument, AnimalTraining, AirborneRiding, LandRiding};

// Each code here must be one for which countable returns an entry, since listotherskills
// dereferences the result.
constexpr profcode purchaselistorder[] = {
    AncientHistory, AncientLanguage, ModernLanguage, FutureLanguage, FutureHistory,  MusicalInstrument,
    AnimalTraining, AirborneRiding,  LandRiding,     Sport,          FortuneTelling, PlanarSurvival};

// The items go on under the first, and blank the rest of a row that they leave.
constexpr int skillsindent = 15;

void writeitem(Writer& out, std::string_view text, int lastcolumn = lastitemcolumn) {
    breakbefore(out, text, {.indent = skillsindent, .lastcolumn = lastcolumn, .blankrest = true});
    out.write(text);
}

void writespecifics(const Character& c, Writer& screen, const Countable& kind, const SpecificWording& wording) {
    // An empty unnamed wording keeps the kind off this list altogether, even where its specifics
    // have names.
    if (wording.unnamed.empty()) return;
    for (const int place : specificsof(c, kind)) {
        const bool named = !wording.aftername.empty() && !c.profspecific[place].empty();
        std::string text = named ? concat(c.profspecific[place], wording.aftername) : concat(wording.unnamed);
        // A wording that ends in an open bracket asks for the total: "Sport [" with a total of 12
        // becomes "Sport [12]; ". Other wordings go out as they stand and must bring their own
        // separator.
        if (text.ends_with('[')) text += concat(specifictotal(c, kind, place), "]; ");
        writeitem(screen, text, kind.prof == PlanarSurvival ? lastlongitemcolumn : lastitemcolumn);
    }
}

void endotherskills(const Character& c, Writer& screen) {
    if (c.mentalacbought > 0) {
        // One purchase reads "Improved Mental Armor Class;", three read "Improved Mental Armor
        // Class x3;".
        const std::string times = c.mentalacbought > 1 ? concat(" x", c.mentalacbought) : "";
        writeitem(screen, concat("Improved Mental Armor Class", times, ";"));
    }
    screen.line();
    if (c.unlistedpoints <= 0) return;
    screen.line(c.unlistedpoints, " for unlisted proficiencies.");
    screen.line();
}

int counthiproficiencies(const Character& c) { return static_cast<int>(std::ranges::count(c.hashiprof, true)); }

// Whatever aftername returns goes straight after the skill's name, so it has to supply the
// separator as well as any rating.
void writehiproficiencies(const Character& c, Writer& screen, auto aftername) {
    screen.write("High-Level Skills:  ");
    // Three skills are still named; a fourth turns the whole list into "Lots", in the purchase
    // form too.
    if (counthiproficiencies(c) > 3) return screen.line("Lots");
    for (const hiprofcode skill : every<hiprofcode>) {
        if (c.hashiprof[skill]) writeitem(screen, concat(hiprofname(skill), aftername(skill)));
    }
    screen.line();
}

}  // namespace

void showotherskills(const Character& c, Writer& screen) {
    screen.write("Other Skills:  ");
    if (c.multitalented > 10) return screen.line("Lots");
    for (const profcode prof : every<profcode>) {
        // Languages are skipped here because the summary gives them a section of their own;
        // listotherskills has no such section and keeps them.
        if (!c.hasprof[prof] || oneof(prof, neverlisted | languageprofs)) continue;
        writeitem(screen, concat(profname(c, prof), " [", ratingprefix(prof), proftotal(c, prof), "]; "));
    }
    for (const Countable& kind : countables()) writespecifics(c, screen, kind, kind.summary);
    endotherskills(c, screen);
}

void listotherskills(const Character& c, Writer& screen) {
    screen.write("Other Skills:  ");
    for (const profcode prof : every<profcode>) {
        if (c.hasprof[prof] && !neverlisted.has(prof)) writeitem(screen, concat(profname(c, prof), "; "));
    }
    for (const profcode prof : purchaselistorder) {
        const Countable& kind = *countable(prof);
        writespecifics(c, screen, kind, kind.purchaselist);
    }
    endotherskills(c, screen);
}

void showhiproficiencies(const Character& c, Writer& screen) {
    // Without high-level skills the summary gets no heading, whereas listhiproficiencies writes
    // one regardless.
    if (counthiproficiencies(c) == 0) return;
    writehiproficiencies(c, screen, [&](hiprofcode skill) {
        return israted(skill) ? concat(" [", hiproftotal(c, skill), "]; ") : " [--]; ";
    });
}

void listhiproficiencies(const Character& c, Writer& screen) {
    writehiproficiencies(c, screen, [](hiprofcode) { return "; "; });
}

}  // namespace stargen
