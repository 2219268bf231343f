/*
 * Prints the notes whose conditions the character meets, and runs of empty lines.
 */
#include "stage4/notes.h"

namespace stargen::stage4 {

void writenotes(const Character& c, Writer& sheet, std::span<const Note> notes, std::string_view bullet) {
    for (const Note& note : notes) {
        if (!note.when(c)) continue;
        if (!note.text.starts_with(' ')) sheet.write(bullet);
        // A note without an ending has a null pointer here, so it is tested before the call.
        sheet.line(note.text, note.ending ? note.ending(c) : "");
    }
}

void emptylines(Writer& sheet, int count) {
    while (count-- > 0) sheet.line();
}

}  // namespace stargen::stage4
