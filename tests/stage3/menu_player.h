// Plays menus whose numbers depend on what is on offer.
#pragma once

#include "tests/support/rig.h"

namespace stargen::test {

// Lines to type. "@Long Bow" stands for the number of the first entry that begins with that name.
struct Script : std::vector<std::string> {
    using vector::vector;

    Script operator+(const Script& more) const {
        Script all = *this;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }
};

inline std::string numberof(const Picture& screen, const std::string& name) {
    const std::string text = screen.text();
    const std::size_t entry = text.find(name);
    if (entry == text.npos) throw Hang("no " + name + " in\n" + text);
    const std::size_t dot = text.rfind('.', entry);
    const std::size_t start = text.find_last_not_of("0123456789", dot - 1) + 1;
    return text.substr(start, dot - start);
}

// Buys nothing more, and accepts the result.
inline std::string declineall(const Picture& screen) {
    if (contains(screen.prompt, "kay?")) return "Y";
    return contains(screen.prompt, "(Y/N)") ? "N" : "0";
}

inline void play(Rig& rig, const Script& script, std::string (*afterwards)(const Picture&) = nullptr) {
    rig.player = [script, afterwards, next = std::size_t{0}](const Picture& screen) mutable {
        if (next < script.size()) {
            const std::string& line = script[next++];
            return line.starts_with('@') ? numberof(screen, line.substr(1)) : line;
        }
        if (afterwards == nullptr) throw Hang("the script ends at\n" + screen.text());
        return afterwards(screen);
    };
}

}  // namespace stargen::test
