#include "core/screens/short_names.h"

#include <algorithm>
#include <map>
#include <utility>

namespace stargen {
namespace {

enum class Kind { Blank, Mark, Lone, Word, Unit, Figure };

// A run of a name: a word is shortened letter by letter, a blank only dropped, a mark and a figure never.
struct Run {
    std::string text;
    Kind kind;
    int telling = 0;  // the letters that tell the name from another of its layout
    int kept = static_cast<int>(text.size());
};

// Of each word that tells a name from another, as many letters as keep it apart from the other's words.
using Telling = std::map<std::string, int, std::less<>>;

// Code page 437 writes its accented letters above 127.
bool isletter(char character) {
    const auto code = static_cast<unsigned char>(character);
    return code >= 128 || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

bool isdigit(char character) { return character >= '0' && character <= '9'; }

// A word after a figure that names what the figure counts is its unit: "3 lvls", "(1 sch)", "(2 types)".
constexpr std::string_view units[] = {"level", "levels", "lvl", "lvls",   "round", "rounds", "type", "types",
                                      "sc",    "sch",    "scl", "school", "sph",   "wk",     "month"};

bool isunit(std::string_view word) {
    return std::ranges::any_of(units, [&](std::string_view unit) {
        return std::ranges::equal(word, unit, [](char mine, char theirs) { return (mine | 0x20) == theirs; });
    });
}

bool isbracket(char character) { return std::string_view("()[],.;:").find(character) != std::string_view::npos; }

// A token between blanks falls into pieces at its brackets and stops. A piece with a digit in it is a figure; in any
// other the letters make words and the rest marks. A token of marks only, such as "/" or "--", stands alone, and the
// blanks around it may go.
void addtoken(std::vector<Run>& runs, std::string_view token, bool afterfigure) {
    const auto letters = std::ranges::count_if(token, isletter);
    if (letters == 0 && !std::ranges::any_of(token, isdigit)) return runs.push_back({std::string(token), Kind::Lone});
    for (std::size_t at = 0; at < token.size();) {
        std::size_t end = at;
        if (isbracket(token[at])) {
            while (end < token.size() && isbracket(token[end])) ++end;
            runs.push_back({std::string(token.substr(at, end - at)), Kind::Mark});
            at = end;
            continue;
        }
        while (end < token.size() && !isbracket(token[end])) ++end;
        const std::string_view piece = token.substr(at, end - at);
        if (std::ranges::any_of(piece, isdigit)) {
            runs.push_back({std::string(piece), Kind::Figure});
            at = end;
            continue;
        }
        for (std::size_t from = at; from < end;) {
            const bool letter = isletter(token[from]);
            std::size_t to = from;
            while (to < end && isletter(token[to]) == letter) ++to;
            const std::string_view run = token.substr(from, to - from);
            const Kind word = afterfigure && isunit(run) ? Kind::Unit : Kind::Word;
            runs.push_back({std::string(run), letter ? word : Kind::Mark});
            from = to;
        }
        at = end;
    }
}

std::vector<Run> runsof(std::string_view name) {
    std::vector<Run> runs;
    bool afterfigure = false;
    for (std::size_t at = 0; at < name.size();) {
        if (name[at] == ' ') {
            runs.push_back({" ", Kind::Blank});
            ++at;
            continue;
        }
        const std::size_t end = std::min(name.find(' ', at), name.size());
        addtoken(runs, name.substr(at, end - at), afterfigure);
        afterfigure = runs.back().kind == Kind::Figure;
        at = end;
    }
    return runs;
}

bool isword(const Run& run) { return run.kind == Kind::Word || run.kind == Kind::Unit; }

int lengthof(const std::vector<Run>& runs) {
    int length = 0;
    for (const Run& run : runs) length += run.kept;
    return length;
}

std::string textof(const std::vector<Run>& runs) {
    std::string text;
    for (const Run& run : runs) text += run.text.substr(0, run.kept);
    return text;
}

// Takes letters off the longest of the chosen words, the last of equal ones, until the name fits or none of them
// is longer than `shortest` or the letters that tell it.
void shorten(std::vector<Run>& runs, int& length, int room, int shortest, auto chosen) {
    while (length > room) {
        Run* longest = nullptr;
        for (Run& run : runs) {
            const int floor = std::max(shortest, run.telling);
            if (chosen(run) && run.kept > floor && (longest == nullptr || run.kept >= longest->kept)) {
                longest = &run;
            }
        }
        if (longest == nullptr) return;
        --longest->kept;
        --length;
    }
}

// A sign that stands apart from its figure, as in "Bonus + 2".
bool signsfigure(const std::vector<Run>& runs, std::size_t at) {
    if (at >= runs.size() || runs[at].kind != Kind::Lone || (runs[at].text != "+" && runs[at].text != "-"))
        return false;
    const std::size_t next = at + 1 < runs.size() && runs[at + 1].kind == Kind::Blank ? at + 2 : at + 1;
    return next < runs.size() && runs[next].kind == Kind::Figure;
}

// A blank that stands before a figure, or before the sign of one, and is kept with it.
bool beforefigure(const std::vector<Run>& runs, std::size_t at) {
    if (at + 1 >= runs.size()) return false;
    return signsfigure(runs, at + 1) || (runs[at + 1].kind == Kind::Figure && !signsfigure(runs, at - 1));
}

struct Shortened {
    std::string text;
    bool whole;  // it keeps every figure and closing bracket
};

// Whether the first `length` characters of the runs hold every figure and closing bracket.
bool keepsfigures(const std::vector<Run>& runs, std::size_t length) {
    std::size_t end = 0;
    for (const Run& run : runs) {
        end += run.kept;
        const bool closes = run.kind == Kind::Mark && run.text.find_first_of(")]") != std::string::npos;
        if ((run.kind == Kind::Figure || closes) && end > length) return false;
    }
    return true;
}

Shortened shortened(std::string_view name, int room, const Telling& telling) {
    if (std::ssize(name) <= room) return {std::string(name), true};
    std::vector<Run> runs = runsof(name);
    for (Run& run : runs) {
        const auto found = telling.find(run.text);
        if (isword(run) && found != telling.end()) run.telling = found->second;
    }

    // Blanks that pad the name or double another go first, then those around a lone mark; a sign moves up to its
    // figure, and the blank before it stays.
    const auto isblank = [&](std::size_t at) { return at < runs.size() && runs[at].kind == Kind::Blank; };
    for (std::size_t at = 1; at < runs.size(); ++at) {
        if (isblank(at) && isblank(at - 1)) runs[at].kept = 0;
    }
    for (auto run = runs.rbegin(); run != runs.rend() && run->kind == Kind::Blank; ++run) run->kept = 0;
    int length = lengthof(runs);
    const auto dropblanks = [&](auto beside) {
        for (std::size_t at = 0; at < runs.size() && length > room; ++at) {
            const bool after = at > 0 && beside(runs[at - 1]), before = at + 1 < runs.size() && beside(runs[at + 1]);
            if (isblank(at) && (after || before) && !beforefigure(runs, at)) length -= std::exchange(runs[at].kept, 0);
        }
    };
    dropblanks([](const Run& run) { return run.kind == Kind::Lone; });

    const auto plain = [](const Run& run) { return run.kind == Kind::Word && run.telling == 0; };
    const auto unit = [](const Run& run) { return run.kind == Kind::Unit && run.telling == 0; };
    const auto tells = [](const Run& run) { return isword(run) && run.telling > 0; };
    constexpr int readable = 3;
    shorten(runs, length, room, readable, plain);
    shorten(runs, length, room, readable, tells);
    shorten(runs, length, room, readable, unit);
    // Below three letters a unit keeps no more than the words beside it.
    shorten(runs, length, room, 1, [&](const Run& run) { return plain(run) || unit(run); });
    shorten(runs, length, room, 1, tells);
    // Then the blanks beside a bracket or a comma go, and last the units, each with the blank before it, where that
    // makes the name fit; a name that still does not is cut as it stood.
    const std::vector<Run> words = runs;
    dropblanks([](const Run& run) { return run.kind == Kind::Mark; });
    for (std::size_t at = 1; at < runs.size() && length > room; ++at) {
        if (runs[at].kind != Kind::Unit || runs[at].telling > 0) continue;
        length -= std::exchange(runs[at].kept, 0);
        if (isblank(at - 1)) length -= std::exchange(runs[at - 1].kept, 0);
    }
    if (length > room) runs = words;
    std::string text = textof(runs).substr(0, std::max(room, 0));
    const bool whole = keepsfigures(runs, text.size());
    text.erase(text.find_last_not_of(' ') + 1);
    return {std::move(text), whole};
}

// The words of a name that the other name lacks, each with one letter more than it shares with the start of any
// word of the other: "Immunity" beside "Immune" keeps "Immuni".
void addtelling(std::string_view name, std::string_view other, Telling& telling) {
    std::vector<std::string> theirs;
    for (const Run& run : runsof(other)) {
        if (isword(run)) theirs.push_back(run.text);
    }
    for (const Run& run : runsof(name)) {
        if (!isword(run) || std::ranges::find(theirs, run.text) != theirs.end()) continue;
        int shared = 0;
        for (const std::string& their : theirs) {
            const auto [mine, _] = std::ranges::mismatch(run.text, their);
            shared = std::max(shared, static_cast<int>(mine - run.text.begin()));
        }
        int& letters = telling[run.text];
        letters = std::max(letters, std::min(shared + 1, static_cast<int>(run.text.size())));
    }
}

// The names that read the same as another of their layout with a different name, in groups.
std::vector<std::vector<std::size_t>> alike(const std::vector<NamePlace>& places, const std::vector<Shortened>& names) {
    std::map<std::string_view, std::vector<std::size_t>> readers;
    for (std::size_t k = 0; k < names.size(); ++k) readers[names[k].text].push_back(k);
    std::vector<std::vector<std::size_t>> groups;
    for (auto& [text, same] : readers) {
        const auto differs = [&](std::size_t k) { return places[k].name != places[same.front()].name; };
        if (std::ranges::any_of(same, differs)) groups.push_back(std::move(same));
    }
    return groups;
}

}  // namespace

namespace {

// Each round keeps more of the words that tell apart the names that still read the same.
std::vector<Shortened> shortlayout(const std::vector<NamePlace>& places) {
    std::vector<Shortened> names;
    std::vector<Telling> telling(places.size());
    for (std::size_t round = 0; round <= places.size(); ++round) {
        names.clear();
        for (std::size_t k = 0; k < places.size(); ++k) {
            names.push_back(shortened(places[k].name, places[k].room, telling[k]));
        }
        bool more = false;
        for (const auto& same : alike(places, names)) {
            for (const std::size_t one : same) {
                const Telling before = telling[one];
                for (const std::size_t other : same) addtelling(places[one].name, places[other].name, telling[one]);
                more = more || telling[one] != before;
            }
        }
        if (!more) break;
    }
    return names;
}

}  // namespace

std::vector<std::string> shortnames(const std::vector<NamePlace>& places) {
    std::vector<std::string> names;
    for (Shortened& name : shortlayout(places)) names.push_back(std::move(name.text));
    return names;
}

bool readswhole(const std::vector<NamePlace>& places) {
    const std::vector<Shortened> names = shortlayout(places);
    return std::ranges::all_of(names, &Shortened::whole) && alike(places, names).empty();
}

}  // namespace stargen
