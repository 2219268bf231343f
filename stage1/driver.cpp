#include "stage1/driver.h"

#include "core/screens/displays.h"
#include "core/state/reset.h"

namespace stargen::stage1 {

void stageonemain(Machine& machine) {
    Dialogue& ask = machine.ask;
    ask.clear();
    titlescreen(ask, 1);
    ask.readline();

    Character c;
    OutputSet output(machine.disk, firstset);
    do {
        resetcharacter(c);
        ask.reset();
        c.charactername = placeholdername;
        savecharacter(c, ask, output);
    } while (ask.confirmtyped([&] { ask.write("Do another? (Y/N) "); }));
    closingline(ask, "Now run STARGEN2.EXE --> ");
}

}  // namespace stargen::stage1
