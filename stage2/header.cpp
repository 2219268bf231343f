/*
 * Writes a short heading that describes a character and leaves out an alignment that is not set.
 */
#include "stage2/header.h"

#include "core/rules/levels.h"
#include "core/screens/edge.h"

namespace stargen::stage2 {

void shortheader(const Character& c, Writer& out) {
    if (c.alignment != aligncode::NoAlignment) out.write(alignmentnames[c.alignment], ' ');
    out.write(c.racename[c.race], ' ', sexnames[c.sex], ' ');
    if (c.charclass != classcode::DualClass) {
        // A DualClass character for whom isdualclassed is false matches neither branch, so no
        // class is written.
        writewrapping(out, c.classname[c.charclass]);
    } else if (isdualclassed(c)) {
        out.write("Dual-Class");
    }
    out.line();
}

}  // namespace stargen::stage2
