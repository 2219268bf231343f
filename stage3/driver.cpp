#include "stage3/driver.h"

namespace stargen::stage3 {

void stagethreemain(Machine& machine) {
    Dialogue& ask = machine.ask;
    InputSet input(machine.disk, secondset);
    OutputSet output(machine.disk, firstset);
    ask.clear();
    titlescreen(ask, 3);
    ask.waitforkey();
    ask.clear();

    do {
        ask.lines({"If you have not yet run STARGEN1.EXE and STARGEN2.EXE,", "  you will get an error message now."});
        Character c = loadcharacter(ask, input);
        savecharacter(c, ask, output);
    } while (!input.atend());
    closingline(ask, "Now run STARGEN4.EXE --> ");
}

}  // namespace stargen::stage3
