#include "stage2/driver.h"

namespace stargen::stage2 {

void stagetwomain(Machine& machine) {
    Dialogue& ask = machine.ask;
    InputSet input(machine.disk, firstset);
    OutputSet output(machine.disk, secondset);
    ask.clear();
    titlescreen(ask, 2);
    ask.waitforkey();
    ask.clear();

    do {
        ask.line("If you have not yet run STARGEN1.EXE, you will get an error message now.");
        Character c = loadcharacter(ask, input);
        savecharacter(c, ask, output);
    } while (!input.atend());
    closingline(ask, "Now run STARGEN3.EXE --> ");
}

}  // namespace stargen::stage2
