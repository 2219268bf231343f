/*
 * Settles a file name for each sheet of a run. askname gets a name from the user, choose tests it
 * by its identity on the disk, and refuse records a rejected one so that it is not proposed again.
 * markwritten has to follow each sheet that is written: it reserves the file and clears the
 * refusals for the next character. The printout's file is tested against the same data files and
 * sheets.
 */
#include "stage5/sheet_names.h"

#include <algorithm>
#include <iterator>

#include "core/handoff/store.h"
#include "core/screens/edge.h"

namespace stargen::stage5 {
namespace {

constexpr std::size_t stemlength = 8;

std::string underscored(std::string name, std::string_view unwanted) {
    for (std::size_t i = 0; i < std::min(name.size(), stemlength); ++i) {
        if (unwanted.find(name[i]) != unwanted.npos) name[i] = '_';
    }
    return name;
}

// A character's name never chooses a folder; a name typed for the file may.
std::string defaultname(const Character& c) {
    // The name is cut before the extension is added, and spaces and slashes are replaced: "Sir
    // John Smith" gives "Sir_John.txt".
    return underscored(concat(c.charactername.view().substr(0, stemlength), ".txt"), " /\\");
}

std::vector<std::string> datafilenames() {
    std::vector<std::string> names{std::string(settingsfilename), std::string(racefilename),
                                   std::string(templatefilename)};
    for (const std::string_view set : {firstset, secondset}) {
        std::ranges::copy(handofffilenames(set), std::back_inserter(names));
    }
    return names;
}

}  // namespace

SheetNames::SheetNames(Disk& disk, const Printer& printer)
    : disk_(disk), printer_(printer), datafilenames_(datafilenames()) {
    // The names are kept beside their identities because mayprintto looks the files up again by
    // their ids.
    for (const std::string& name : datafilenames_) datafiles_.insert(disk.identity(name));
}

std::string SheetNames::choose(const Character& c, Dialogue& ask) {
    for (;;) {
        std::string name = askname(c, ask);
        const std::string file = disk_.identity(name);
        if (datafiles_.contains(file)) {
            refuse(name, "is one of the generator's own files.", ask);
        } else if (written_.contains(file)) {
            refuse(name, "already holds a sheet of this run.", ask);
        } else if (isprinters(name)) {
            refuse(name, "is the printer's file.", ask);
        } else {
            return name;
        }
    }
}

void SheetNames::refuse(std::string_view name, std::string_view reason, Dialogue& ask) {
    writewrapped(ask, concat(name, ' ', reason, "  Choose another name."));
    endopenline(ask);
    // Without this, askname would go on proposing the same default name.
    refused_.insert(disk_.identity(name));
}

void SheetNames::markwritten(std::string_view name) {
    written_.insert(disk_.identity(name));
    sheetnames_.emplace_back(name);
    // The next character may be offered a name that was refused for this one. The name just
    // written stays barred through written_.
    refused_.clear();
}

bool SheetNames::mayprintto(std::string_view name) { return isfree(name); }

// The printout is added to a file, so any name may lead there: the printer is known by the file that it opened.
bool SheetNames::mayprintto(std::optional<FileId> printer) {
    // The ids are looked up at each call, since a file may have come into being after the
    // constructor ran.
    const auto isprinter = [&](const std::string& name) { return disk_.fileid(name) == printer; };
    return printer && std::ranges::none_of(datafilenames_, isprinter) && std::ranges::none_of(sheetnames_, isprinter);
}

// A name refused for this sheet is not offered again: the user goes on to type one.
std::string SheetNames::askname(const Character& c, Dialogue& ask) {
    std::string name = defaultname(c);
    for (;;) {
        // Starts as No so that a refused name, for which no question is asked, leads straight to
        // typing one.
        Reply reply = Reply::No;
        if (!refused_.contains(disk_.identity(name))) {
            writewrapped(ask, concat("Is ", name, " okay for ", c.charactername, "'s sheet? (Y/N) "));
            reply = firstletter(ask);
            if (reply == Reply::Yes) return name;
        }
        name = defaultname(c);
        // An answer that is neither yes nor no clears the screen and asks about the default name.
        if (reply != Reply::No) {
            ask.clear();
            continue;
        }

        ask.write("Type in your file name (no spaces): ");
        std::string typed = ask.readline();
        if (typed.empty()) continue;
        if (!contains(typed, ".")) typed += ".txt";
        // A typed name without spaces is taken without a further question; choose still tests it.
        if (!contains(typed, " ")) return typed;
        // Spaces become underscores and the result is put to the user: "my file" comes back as
        // "my_file.txt".
        name = underscored(typed, " ");
    }
}

bool SheetNames::isfree(std::string_view name) {
    const std::string file = disk_.identity(name);
    return !datafiles_.contains(file) && !written_.contains(file);
}

// The printer's file may be one that the first printout is still to make.
bool SheetNames::isprinters(std::string_view name) {
    // Comparing identities also works while the printer's file does not exist; the ids below catch
    // another name for an existing file.
    if (disk_.identity(name) == disk_.identity(printer_.name())) return true;
    const std::optional<FileId> printer = disk_.fileid(printer_.name());
    // The test of printer comes first because two empty optionals compare equal, which would make
    // any missing file look like the printer's.
    return printer && disk_.fileid(name) == printer;
}

Reply firstletter(Dialogue& ask) {
    // An empty line counts as Other, not as No.
    const std::string answer = ask.readline();
    if (answer.starts_with('Y') || answer.starts_with('y')) return Reply::Yes;
    return answer.starts_with('N') || answer.starts_with('n') ? Reply::No : Reply::Other;
}

}  // namespace stargen::stage5
