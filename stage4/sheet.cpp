#include "stage4/sheet.h"

#include "core/handoff/template_writer.h"
#include "core/rules/class_flags.h"
#include "core/rules/level_limits.h"
#include "core/rules/levels.h"
#include "core/rules/strength.h"
#include "core/screens/edge.h"
#include "core/screens/program.h"
#include "core/screens/summary.h"
#include "core/screens/unarmed_style.h"
#include "core/sheet/sheet_identity.h"
#include "stage4/abilities/special_abilities.h"
#include "stage4/combat/combat_rolls.h"
#include "stage4/combat/saving_throws.h"
#include "stage4/equipment/equipment.h"
#include "stage4/front/front.h"
#include "stage4/magic/spell_tables.h"

namespace stargen::stage4 {
namespace {

// What the sections read and the hand-off files do not hold, or hold as some other row of the level table left it.
void derivevalues(Character& c) {
    levellimits(c);
    computelevels(c, c.level);
    maxpress(c);
    settleidentity(c);
    clericalignment(c);
}

// The rows that follow the character on the screen: "Working..." and the closing banner.
constexpr int rowsbelow = 2;

// A sentence that would run past the edge of the screen starts the next line.
void showtraits(const Character& c, Writer& screen) {
    for (const auto& trait : c.traitline) {
        if (!c.usetraits || trait.empty()) continue;
        writewrapping(screen, concat(trait, ".  "));
    }
}

void showcharacter(const Character& c, Screen& screen) {
    screen.clear();
    // A name and title that fill the row have moved on to the next by themselves.
    screen.write(fullname(c));
    endopenline(screen);
    showsummary(c, screen);
    showtraits(c, screen);
    // Without traits the line stays empty, unless the rows below would push the first one off the screen.
    emptylinebefore(screen, rowsbelow);
}

}  // namespace

std::string makesheet(Character& c, Dialogue& ask) {
    derivevalues(c);
    chooseunarmedstyle(c, ask);
    showcharacter(c, ask);
    ask.write("Working...");

    TemplateWriter sheet(c);
    sheetfront(c, sheet);
    ask.write('.');
    specialabilities(c, sheet, ask.dice);
    ask.write('.');
    recommendedequipment(c, sheet);
    ask.write('.');
    savingthrows(c, sheet);
    ask.write('.');
    sheet.marker(markercode::Spells);
    spellsandturning(c, sheet);
    ask.write('.');
    combatrolls(c, sheet);
    ask.write('.');
    closinglines(c, sheet);
    sheet.marker(markercode::End);
    ask.line('.');
    return sheet.text();
}

}  // namespace stargen::stage4
