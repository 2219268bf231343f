/*
 * Runs a program on the real devices, and supplies the title, the closing line and the loading and
 * saving of characters around it. `runprogram` builds the devices, lends them to the program
 * through `Machine` and turns a `RuntimeError` into a message and an exit status. The setting
 * `autoall` passes from one program to the next inside the character.
 */
#include "core/screens/program.h"

#include <cstdio>

#include "core/screens/edge.h"
#include "platform/descriptor.h"

namespace stargen {
namespace {

// One dot for each group of items in the record.
constexpr int loadingdots = 49;
constexpr int recordingdots = 33;

// The message is split at its last line break, and each part is converted on its own.
void report(const RuntimeError& error) {
    const std::string_view text = error.what();
    const std::size_t end = text.rfind('\n');
    std::fprintf(stderr, "%s\n%s\n", toutf8(text.substr(0, end)).c_str(), toutf8(text.substr(end + 1)).c_str());
}

}  // namespace

int runprogram(Program program) {
    ignorewritesignals();
    SystemTerminal terminal;
    SystemClock clock;
    SystemDisk disk;
    SystemPrinter printer;
    Console console(terminal);
    Dice dice(clock.seed());
    Dialogue ask(console, dice, clock);
    Machine machine{ask, disk, printer};

    try {
        program(machine);
        console.flush();
        // Checked only after the flush, which may itself fail. Thrown inside the `try`, it takes
        // the same path as an error of the program, so lost output does not end with status 0.
        if (console.failed()) throw RuntimeError(errorcode::WriteFailed, "the screen", "The output was not written.");
        return 0;
    } catch (const RuntimeError& error) {
        // The cursor goes below all that is shown and the screen is flushed before the report goes
        // to `stderr`, which keeps the two in order.
        movebelow(ask, 1);
        console.flush();
        report(error);
        return static_cast<int>(error.code());
    }
}

void titlescreen(Screen& screen, int stage) {
    screen.writeat(25, 8, "Runeward Saga");
    screen.writeat(33, 10, "STARFALL");
    screen.writeat(30, 11, "CHARACTER GENERATOR --> PLAYTEST VERSION ", versiontext);
    screen.writeat(36, 12, "Part ", stage, " of 5");
    screen.writeat(38, 13, datetext);
    screen.writeat(1, 23, "Press \"Enter\" to begin...");
}

void closingline(Screen& screen, std::string_view words) {
    // The empty line gives way where the screen has no row for both; a line left open is ended all the same.
    emptylinebefore(screen, 1);
    screen.line(words, datetext, " test version ", versiontext);
}

// No blank is put between name and title.
std::string fullname(const Character& c) { return concat(c.charactername, showntitle(c)); }

std::string_view showntitle(const Character& c) { return c.usetitle ? c.charactertitle.view() : ""; }

Character loadcharacter(Dialogue& ask, InputSet& input) {
    ask.line();
    ask.write("Loading...");
    Character c;
    input.read(c);
    ask.write(repeated(".", loadingdots));
    ask.clear();

    ask.reset();
    // Set after the reset, so that the value the character brought is the one that stands.
    ask.autoall = c.handedautoall;
    return c;
}

void savecharacter(Character& c, Dialogue& ask, OutputSet& output) {
    ask.clear();
    ask.write("Recording...");
    // Must come before the write, or the record would carry the old value; this is why the
    // character is not const.
    c.handedautoall = ask.autoall;
    output.write(c);
    ask.line(repeated(".", recordingdots));
}

}  // namespace stargen
