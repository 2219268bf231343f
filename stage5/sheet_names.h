#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/screens/dialogue.h"
#include "core/state/character.h"
#include "platform/disk.h"
#include "platform/printer.h"

namespace stargen::stage5 {

// Names the sheet files of one run, so that no sheet takes the place of another, of the programs' own data or of the
// printouts.
class SheetNames {
public:
    SheetNames(Disk& disk, const Printer& printer);

    std::string choose(const Character& c, Dialogue& ask);
    // Says why the name cannot be had, and offers it no more for this sheet.
    void refuse(std::string_view name, std::string_view reason, Dialogue& ask);
    void markwritten(std::string_view name);
    // The printout may go to no file that a sheet may not take. The printer's name is tried before it is opened, and
    // then the file that it opened, whatever name or link led there.
    bool mayprintto(std::string_view name);
    bool mayprintto(std::optional<FileId> printer);

private:
    std::string askname(const Character& c, Dialogue& ask);
    // Neither one of the generator's own files nor a sheet of this run.
    bool isfree(std::string_view name);
    // The file that the printer adds to, whatever name leads there.
    bool isprinters(std::string_view name);

    Disk& disk_;
    const Printer& printer_;
    std::vector<std::string> datafilenames_, sheetnames_;
    std::set<std::string> datafiles_, written_, refused_;  // by their identities
};

// The first character of the next typed line, which is all that counts at this program's questions.
Reply firstletter(Dialogue& ask);

}  // namespace stargen::stage5
