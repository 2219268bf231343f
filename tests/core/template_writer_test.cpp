#include "core/handoff/template_writer.h"

#include "tests/support/rig.h"

namespace stargen::test {
namespace {

TEST(TemplateWriter, NoLineIsTooLongForTheReaderOrPassesForAMarker) {
    const std::string a88(88, 'a');
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {a88 + " b", {a88 + " b"}},
        {a88 + " b  c d", {a88 + " b", "  c d"}},
        {a88 + " bc", {a88, "  bc"}},
        {a88 + "      ", {a88 + "  "}},
        {"  " + a88 + a88 + "z", {"  " + a88, "  " + a88, "  z"}},
        {"./END CHARACTER SHEET", {" ./END CHARACTER SHEET"}},
    };
    for (const auto& [text, lines] : cases) {
        TemplateWriter sheet;
        sheet.line(text);
        EXPECT_EQ(linesof(sheet.text()), lines);
    }
}

// A text of the character's that begins with a mark gets a blank before it, whether it begins the line, alone or in a
// later write, or follows the writer's own mark. The writer's own words keep their marks, even those that a typed text
// matches.
TEST(TemplateWriter, ATypedTextIsNoMark) {
    Character c;
    c.charactername = "/Pal";
    c.familiarname = "\\x";
    const std::pair<std::function<void(TemplateWriter&)>, std::string> cases[] = {
        {[&](TemplateWriter& sheet) { sheet.line(c.charactername, " has no psionic potential."); },
         " /Pal has no psionic potential."},
        {[&](TemplateWriter& sheet) { sheet.line('/', c.charactername, "'s Adventure Log:"); },
         "/ /Pal's Adventure Log:"},
        {[&](TemplateWriter& sheet) {
             sheet.write('/');
             sheet.write(c.familiarname);
             sheet.line(" is non-psionic.");
         },
         "/ \\x is non-psionic."},
        {[&](TemplateWriter& sheet) { sheet.line(c.familiarname, " is non-psionic."); }, " \\x is non-psionic."},
        {[&](TemplateWriter& sheet) { sheet.line("/Pal has no psionic potential."); },
         "/Pal has no psionic potential."},
        {[&](TemplateWriter& sheet) { sheet.line("/Paladins are holy fighters."); }, "/Paladins are holy fighters."},
        {[&](TemplateWriter& sheet) { sheet.line("Pal ", c.charactername); }, "Pal /Pal"},
    };
    for (const auto& [write, line] : cases) {
        TemplateWriter sheet(c);
        write(sheet);
        EXPECT_EQ(linesof(sheet.text()), std::vector{line});
    }
}

// The writer counts the marker's line and the one it ended, so what follows starts a row of its own.
TEST(TemplateWriter, AMarkerEndsTheOpenLine) {
    TemplateWriter sheet;
    sheet.write("open");
    sheet.marker(markercode::Spells);
    EXPECT_EQ(sheet.text(), "open\r\n./SPELLS GO HERE\r\n");
    EXPECT_EQ(std::pair(sheet.column(), sheet.row()), std::pair(1, 3));
}

}  // namespace
}  // namespace stargen::test
