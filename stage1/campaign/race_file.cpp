#include "stage1/campaign/race_file.h"

#include "core/handoff/files.h"
#include "stage1/campaign/race_bounds.h"

namespace stargen::stage1 {
namespace {

// The numbers of one race, in the order of the file, each with its bounds once those before it are known.
void eachnumber(auto& c, racecode race, auto visit) {
    for (auto& limits : c.raceabilitylimits[race]) {
        visit(limits.minimum, minimumscore);
        visit(limits.maximum, maximumscore(limits.minimum));
    }
    for (const levelgroup group : editedgroups) visit(c.racemaxlevel[race][group], maximumlevels[group]);
    for (auto& modifier : c.customracemods[race]) visit(modifier, racemodifier);
    auto& stats = c.customracestats[race];
    for (const racestat stat : codesfrom<racestat::ShortestMale, racestat::ArmorClass>) {
        visit(stats[stat], statbounds(stats, stat));
    }
}

// A line is read like a typed answer, and must hold a number that the editor would have taken there.
void readnumber(auto& field, Bounds bounds, InputFile& file, Dialogue& ask) {
    ask.workline = file.readline();
    ask.parsenumber();
    if (!ask.gotnumber || !bounds.holds(ask.numbergot)) {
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
        eachnumber(c, race, [&](auto& field, Bounds bounds) { readnumber(field, bounds, *file, ask); });
    }
}

void saveraces(const Character& c, Disk& disk) {
    TextWriter file;
    for (const racecode race : campaignraces) {
        if (c.racename[race].empty()) continue;
        file.line(c.racename[race]);
        eachnumber(c, race, [&](int value, Bounds) { file.line(value); });
    }
    replacefile(disk, racefilename, file.text());
}

}  // namespace stargen::stage1
