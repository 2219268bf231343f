// Names shortened to the room that a layout of columns leaves them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stargen {

// A name of a layout, and how many characters it may take.
struct NamePlace {
    std::string_view name;
    int room;
};

// Each name as it fits its room. A name too long for it is shortened word by word, the longest first, rather than
// losing its last words; a figure ("+2", "1/wk/3", "(1d8/level)") stays whole while the words can make room, and a
// word after it that names what it counts ("lvls", "types") keeps three letters while they do. Where two different
// names would read the same, the words that tell them apart are kept longest. Only a name that no shortening of its
// words fits is cut at its end: first its blanks beside a bracket or a comma go, and then its units.
std::vector<std::string> shortnames(const std::vector<NamePlace>& places);
// Whether each name of the layout, so shortened, keeps all its figures with the blank before each and its closing
// brackets, and reads as no other name of the layout.
bool readswhole(const std::vector<NamePlace>& places);

}  // namespace stargen
