#include "stage1/campaign/race_file.h"

#include <limits>

#include "core/handoff/files.h"

namespace stargen::stage1 {
namespace {

// The numbers of one race, in the order of the file.
void eachnumber(auto& c, racecode race, auto visit) {
    for (auto& limits : c.raceabilitylimits[race]) {
        visit(limits.minimum);
        visit(limits.maximum);
    }
    for (auto& level : c.racemaxlevel[race]) visit(level);
    for (auto& modifier : c.customracemods[race]) visit(modifier);
    for (auto& stat : c.customracestats[race]) visit(stat);
}

// A line is read like a typed answer. It need not lie within the editor's bounds, only fit its field.
template <class Stored>
void readnumber(Checked<Stored>& field, InputFile& file, Dialogue& ask) {
    ask.workline = file.readline();
    ask.parsenumber();
    using Limits = std::numeric_limits<Stored>;
    if (!ask.gotnumber || !between(ask.numbergot, Limits::min(), Limits::max())) {
        throw RuntimeError(errorcode::OutOfRange, file.name(), "A line does not hold a usable number.");
    }
    field = ask.numbergot;
}

}  // namespace

void loadraces(Character& c, Dialogue& ask, Disk& disk) {
    reset<CampaignRaces>(c);
    for (const racecode race : campaignraces) c.racename[race] = "";
    ask.line();
    auto file = InputFile::ifpresent(disk, racefilename);
    if (!file) return;

    ask.clear();
    ask.line("Crash here?  Delete DMRACES.DEF from your directory.");
    for (const racecode race : campaignraces) {
        if (file->atend()) return;
        c.racename[race] = file->readline();
        if (c.racename[race].empty() && file->atend()) return;
        eachnumber(c, race, [&](auto& field) { readnumber(field, *file, ask); });
    }
}

void saveraces(const Character& c, Disk& disk) {
    TextWriter file;
    for (const racecode race : campaignraces) {
        if (c.racename[race].empty()) continue;
        file.line(c.racename[race]);
        eachnumber(c, race, [&](int value) { file.line(value); });
    }
    replacefile(disk, racefilename, file.text());
}

}  // namespace stargen::stage1
