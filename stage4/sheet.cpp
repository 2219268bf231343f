#include "stage4/sheet.h"

#include "stage4/template_writer.h"

namespace stargen::stage4 {
namespace {

void closinglines(const Character& c, Writer& sheet) {
    sheet.lines({"/Edit this character sheet as seems best to you and your referee.",
                 "  The minor alterations used here should be obvious to any gamer.", ""});
    if (c.dragonkingspsionics) sheet.line("  [DK]=\"Dragon Kings\" hardback.");
    if (c.willandwaypsionics) sheet.line("  [WW]=\"The Will and the Way\" paperback.");
    sheet.lines({"", ""});
    sheet.line("              Playtest Version ", versiontext, "; ", datetext);
    sheet.lines({"", "                    HAPPY ADVENTURING!", "", ""});
}

}  // namespace

std::string makesheet(Character& c, Dialogue& ask) {
    ask.write("Working...");
    TemplateWriter sheet;
    sheet.marker(markercode::Spells);
    closinglines(c, sheet);
    sheet.marker(markercode::End);
    ask.line('.');
    return sheet.text();
}

}  // namespace stargen::stage4
