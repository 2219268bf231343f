// One line of a spell list: the spell's name and the notes that follow it.
#pragma once

#include <array>
#include <string_view>

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage5 {

struct Note {
    std::string_view text;
    Condition when = nullptr;  // always, if there is none
};

using Notes = std::array<Note, 3>;

// The books that spells come from.
inline constexpr Note tomeofmagic{" (\"Tome of Magic\")"};
inline constexpr Note spellsandmagic{" (\"Spells & Magic\")"};
inline constexpr Note planewalker{" (Planewalker's Handbook)"};
inline constexpr Note darksun{" (\"Dark Sun\")"};
inline constexpr Note dragonkings{" (\"Dragon Kings\")"};
inline constexpr Note pirates{" (\"Pirates of the Fallen Stars\")"};
inline constexpr Note spelljammer{" (\"Spelljammer\" set)"};
inline constexpr Note bookofelves{" (\"Complete Book of Elves\")"};
inline constexpr Note wizardshandbook{" (\"Complete Wizard's Handbook\")"};

// A pair of guillemets marks a spell that calls for a powers check in Ravenloft. Some wizard spells are wicked
// anywhere, and others only for a native.
inline constexpr std::string_view powersmark = " \xAE\xAF";
inline constexpr Note ravenmark{powersmark, WHEN(c.ravenloftwarnings)};
inline constexpr Note wickedmark{powersmark};
inline constexpr Note wizravenmark{powersmark, WHEN(c.ravenloftnatives)};

// How a spell goes wrong in Ravenloft.
constexpr Note warning(std::string_view text) { return {text, ravenmark.when}; }

inline void spellline(const Character& c, std::string_view lead, std::string_view text, const Notes& after,
                      Writer& sheet) {
    sheet.write(lead, text);
    for (const Note& note : after) {
        if (!note.when || note.when(c)) sheet.write(note.text);
    }
    sheet.line();
}

}  // namespace stargen::stage5
