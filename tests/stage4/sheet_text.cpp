/*
 * Turns characters into whole stage 4 templates for the tests, and builds the characters to feed
 * in. The builders pass a made character through finished, and expectsheets runs a table of small
 * changes through templateof, looking for texts in each result.
 */
#include "tests/stage4/sheet_text.h"

#include "stage4/sheet.h"

namespace stargen::test {

// The character comes by value, so whatever makesheet does to it stays inside this call.
std::string templateof(Character c, Rig& rig) {
    std::string text = stage4::makesheet(c, rig.ask);
    std::erase(text, '\r');
    return text;
}

std::string templateof(const Character& c) {
    Rig rig;
    return templateof(c, rig);
}

void expectsheets(std::initializer_list<SheetCase> cases) {
    for (int n = 1; const SheetCase& row : cases) {
        // The change works on a copy, which keeps the table itself constant and the cases
        // independent.
        Character c = row.character;
        row.change(c);
        const std::string text = templateof(c);
        for (const std::string& part : row.present)
            EXPECT_TRUE(contains(text, part)) << "case " << n << " lacks " << part;
        for (const std::string& part : row.absent)
            EXPECT_FALSE(contains(text, part)) << "case " << n << " has " << part;
        ++n;
    }
}

Character human(classcode charclass, int row) { return finished(makecharacter(racecode::Human, charclass), row); }

Character nonhuman(racecode race, classcode charclass, std::initializer_list<classcode> components) {
    return finished(makecharacter(race, charclass, components));
}

Character dualclass(std::initializer_list<std::pair<classcode, int>> phases, int row) {
    return finished(makedualclass(phases), row);
}

}  // namespace stargen::test
