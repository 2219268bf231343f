#include "stage4/driver.h"

#include "stage4/sheet.h"

namespace stargen::stage4 {

void stagefourmain(Machine& machine) {
    Dialogue& ask = machine.ask;
    InputSet input(machine.disk, firstset);
    ask.clear();
    titlescreen(ask, 4);
    ask.readline();

    // An earlier template stays as it is until the first of this run is ready.
    auto store = replacefile;
    do {
        ask.clear();
        ask.lines({"If you have not run STARGEN1.EXE, STARGEN2.EXE,",
                   "  and STARGEN3.EXE, you will get an error message now."});
        Character c = loadcharacter(ask, input);
        store(machine.disk, templatefilename, makesheet(c, ask));
        store = appendfile;
        closingline(ask, "Almost finished.  Now run STARGEN5.EXE --> ");
    } while (!input.atend());
}

}  // namespace stargen::stage4
