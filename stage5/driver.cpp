#include "stage5/driver.h"

#include "core/screens/edge.h"
#include "stage5/pagination.h"
#include "stage5/sections.h"
#include "stage5/sheet_names.h"
#include "stage5/template_check.h"

namespace stargen::stage5 {
namespace {

constexpr std::chrono::milliseconds printerpace{500};

struct Destination {
    std::string filename;
    bool printsheet;
};

bool askprintout(const Character& c, Dialogue& ask) {
    for (;;) {
        ask.line("Send ", c.charactername, "'s paginated character sheet ");
        ask.write("  to the printer NOW ? (Y/N) ");
        const Reply reply = firstletter(ask);
        if (reply != Reply::Other) return reply == Reply::Yes;
    }
}

// Asks where the sheet goes until the file has been written.
Destination writesheetfile(const Character& c, const Sheet& sheet, SheetNames& names, Machine& machine) {
    Dialogue& ask = machine.ask;
    for (;;) {
        const std::string name = names.choose(c, ask);
        ask.line("  This text file will be created for ", c.charactername, '.');
        ask.line("  You can print ", hisher[c.sex], " character sheet any time.");
        ask.line();
        const bool printsheet = askprintout(c, ask);

        const std::optional<std::string> refusal = replacenamedfile(machine.disk, name, sheet.filetext);
        if (!refusal) {
            names.markwritten(name);
            return {name, printsheet};
        }
        names.refuse(name, concat("cannot be created: ", *refusal, '.'), ask);
    }
}

// Echoes the template and, if asked to, feeds the printer at its pace. False when the printer let the printout down,
// or opened a file that a sheet could not take; a file that opening it made for nothing is removed again.
bool showandprint(const Sheet& sheet, bool printsheet, SheetNames& names, Machine& machine) {
    Printer& printer = machine.printer;
    const bool opened = printsheet && names.mayprintto(printer.name()) && printer.open();
    bool printing = opened && names.mayprintto(printer.fileid());
    if (opened && !printing) printer.discard();
    for (const auto& [echo, printout] : sheet.steps) {
        machine.ask.line(echo);
        printing = printing && printer.write(printout);
        if (printing && printer.needspacing()) machine.ask.pause(printerpace);
    }
    printing = printing && printer.write(sheet.lastpage);
    printer.close();
    return printing == printsheet;
}

void reportunprinted(std::string_view filename, Machine& machine) {
    machine.ask.line(filename, " could not be sent to the printer ", machine.printer.name(), '.');
}

// The sheet is laid out before the first question, so that a damaged template or record costs no earlier sheet.
// Gives the name of the file if its printout failed.
std::optional<std::string> writesheet(const Character& c, const std::vector<std::string>& templatelines,
                                      SheetNames& names, Machine& machine) {
    const Sheet sheet =
        paginate(templatelines, [&](markercode marker, Writer& file) { writesection(marker, c, file); });
    const Destination destination = writesheetfile(c, sheet, names, machine);
    const bool printerworked = showandprint(sheet, destination.printsheet, names, machine);

    Dialogue& ask = machine.ask;
    const Text<40> sheetfilename = destination.filename;
    ask.clear();
    if (!printerworked) reportunprinted(destination.filename, machine);
    writewrapped(ask, concat(fullname(c), " now resides in ASC-II file ", sheetfilename, '.'));
    endopenline(ask);
    ask.lines(
        {"You probably want to edit this file on your own word processor.", "  Be sure to set the margins wide.", ""});
    return printerworked ? std::nullopt : std::optional(destination.filename);
}

}  // namespace

void stagefivemain(Machine& machine) {
    Dialogue& ask = machine.ask;
    ask.clear();
    ask.moveto(1, 20);
    ask.lines({"If you have not run STARGEN1.EXE, STARGEN2.EXE, STARGEN3.EXE,",
               "  and STARGEN4.EXE in sequence, this program will crash."});
    InputFile templatefile(machine.disk, templatefilename);
    InputSet input(machine.disk, firstset);
    titlescreen(ask, 5);
    ask.readline();
    ask.clear();

    SheetNames names(machine.disk, machine.printer);
    std::optional<std::string> unprinted;
    do {
        const Character c = loadcharacter(ask, input);
        // A template is checked before its own sheet, so that every sheet written is the right one.
        const std::vector<std::string> templatelines = templatefor(c, templatefile, input.atend());
        // Loading has cleared the last report off the screen before anyone could read it.
        if (unprinted) reportunprinted(*unprinted, machine);
        unprinted = writesheet(c, templatelines, names, machine);
    } while (!input.atend());
}

}  // namespace stargen::stage5
