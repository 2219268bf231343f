/*
 * Clears the screen and sets out the finished character from header and abilities down to
 * appearance, in the order fixed by showsummary. Each section writes its own heading, wraps its
 * items and ends its line, and optional sections are tested for in showsummary before they write
 * anything. Languages and instruments share the numbered slots of profspecific and profrating,
 * languages first, so the instrument section depends on the language count.
 */
#include "core/screens/summary.h"

#include "core/rules/weapons.h"
#include "core/screens/displays.h"
#include "core/screens/edge.h"
#include "core/screens/skills.h"

namespace stargen {
namespace {

constexpr int mostlanguages = 5;
constexpr int mostweapons = 10;
constexpr int mostinstruments = 3;

// The weapons go on under the first, and a language that ends past this column ends its row.
constexpr int weaponsindent = 11;
constexpr int lastlanguagecolumn = 65;

// Without an age the line stays open.
void showbody(const Character& c, Writer& screen) {
    screen.write("Hit Points:   ", padded(c.hitpoints[c.level]), "  ");
    // Height is kept in inches: 70 is shown as 5 feet and 10 inches.
    screen.write("   Height: ", c.height / 12, '\'', padded(c.height % 12), "\"   ");
    screen.write("Weight: ", c.isincorporeal ? "Incorporeal" : concat(c.weight), "   ");
    if (c.age > 0) screen.line("  Age: ", c.age);
}

// A wild talent or familiar follows a body line left open only where all of it has room there.
void showwildtalent(const Character& c, Writer& screen) {
    writewrapping(screen, concat("Wild talent: ", c.wildtalentname, "; "));
    screen.line();
}

void showfamiliar(const Character& c, Writer& screen) {
    const std::string animal = concat("Familiar: A ", c.familiaranimal);
    const std::string name = c.familiarname.empty() ? "" : concat(" named ", c.familiarname);
    // The bracket opened here is closed by the defense below, so both pieces must hang on the same
    // flag.
    const std::string talent = c.familiarhastalent ? concat(" (", c.wildcattalent, "; ") : "";
    const std::string defense = c.familiarhastalent ? concat(c.wildcatdefense, ')') : "";
    // The whole text is measured before any of it is written; the pieces are then written one by
    // one, so that a familiar too long for a single row can still wrap between them.
    breakbefore(screen, concat(animal, name, talent, defense));
    screen.write(animal);
    for (const std::string& piece : {name, talent, defense}) writewrapping(screen, piece, listindent);
    screen.line();
}

void showlanguages(const Character& c, Writer& screen) {
    screen.write("Languages:    ");
    if (c.langnum > mostlanguages) return screen.line("Lots");
    for (int k = 1; k <= c.langnum; ++k) {
        // The last modlan of the language slots are modern and those before them ancient: with
        // langnum 5 and modlan 2, slots 1 to 3 are ancient, 4 and 5 modern. The kind only decides
        // which modifier is added to the rating.
        const profcode kind = k <= c.langnum - c.modlan ? profcode::AncientLanguage : profcode::ModernLanguage;
        // A stored rating of zero shows the name alone, whatever the modifier.
        const std::string rating = c.profrating[k] > 0 ? concat(" [", c.profrating[k] + c.profmod[kind], ']') : "";
        const std::string item = concat(c.profspecific[k], rating, "; ");
        breakbefore(screen, item, {.indent = listindent});
        screen.write(item);
        // This check comes after the write because it looks at where the item ended, while
        // breakbefore looks at whether the item will fit.
        breakpast(screen, {.indent = listindent, .lastcolumn = lastlanguagecolumn});
    }
    screen.line();
}

bool isdesignated(const Character& c, weaponcode weapon) {
    return c.weaponspecialized[weapon] ||
           oneof(weapon, {c.wpnofchoice, c.wpnofexpertise, c.sharpshooterwpn, c.gladiatorwpn});
}

void showweapons(const Character& c, Writer& screen) {
    const std::vector<weaponcode> held = proficientweapons(c);
    screen.write("Weapons:  ");
    for (const weaponcode weapon : held) {
        // With eleven or more weapons only the designated ones are named; up to ten, all are.
        if (std::ssize(held) > mostweapons && !isdesignated(c, weapon)) continue;
        const std::string item =
            concat(weaponname(weapon), weapontags(c, weapon), c.weaponracebonus[weapon] ? " (race bonus)" : "",
                   c.weaponclassbonus[weapon] ? " (class bonus)" : "", "; ");
        breakbefore(screen, item, {.indent = weaponsindent, .lastcolumn = lastitemcolumn});
        screen.write(item);
    }
    if (std::ssize(held) >= mostweapons) writewrapping(screen, "Etc.", weaponsindent);
    screen.line();
}

void showinstruments(const Character& c, Writer& screen) {
    screen.write("Instruments:  ");
    if (c.instruments > mostinstruments) return screen.line("Lots");
    // Instrument slots follow the languages: with langnum 3 and two instruments, they are slots 4
    // and 5. Their ratings are shown as stored, with no modifier added.
    for (int k = c.langnum + 1; k <= c.langnum + c.instruments; ++k) {
        writewrapping(screen, concat(c.profspecific[k], " [", c.profrating[k], "]; "), listindent);
    }
    screen.line();
}

void showappearance(const Character& c, Writer& screen) {
    screen.line("This character ", c.appearance1);
    for (const std::string_view text : {c.appearance2.view(), c.appearance3.view(), c.appearance4.view()}) {
        if (!text.empty()) screen.line(text);
    }
}

}  // namespace

void showsummary(const Character& c, Screen& screen) {
    screen.clear();
    showheader(c, screen);
    showabilities(c, screen);
    showbody(c, screen);
    if (c.haswildtalent) showwildtalent(c, screen);
    if (c.hasfamiliar) showfamiliar(c, screen);
    if (!c.profspecific[1].empty()) showlanguages(c, screen);
    showweapons(c, screen);
    if (c.instruments > 0 && !c.profspecific[c.langnum + 1].empty()) showinstruments(c, screen);
    showotherskills(c, screen);
    showhiproficiencies(c, screen);
    // A description still at "has " would print as the unfinished sentence "This character has ",
    // so it counts as none.
    if (!c.appearance1.empty() && c.appearance1 != "has ") showappearance(c, screen);
}

}  // namespace stargen
