/*
 * Draws campaigns from dice and runs one of the five programs on input files that have been
 * altered. For each seed the programs are played through once, in order, and the folder is kept as
 * it stood before each of them. A damaged run copies the folder of its stage, applies the changes
 * its bytes spell out and runs that one program alone.
 */
#include "tests/chain/chain.h"

#include <map>

namespace stargen::test {
namespace {

using Files = std::map<std::string, std::string>;

std::string drawoptions(Dice& dice) {
    std::string options;
    for (int option = 1; option <= 28; ++option) options += static_cast<char>(dice.random(2));
    // Options count from 1 and the string from 0, so option 7 is options[6]. Values are stored as
    // raw bytes, not as digits.
    const auto set = [&](int option, int value) { options[option - 1] = static_cast<char>(value); };
    set(1, dice.onein(2) ? dice.between(11, 13) : dice.roll(10));
    set(7, dice.onein(4) ? number(chronocode::NotAllowed) : 0);
    set(9, dice.onein(8) ? 2 : dice.random(2));
    set(14, dice.pick({0, 1, 2, 4}));
    set(19, dice.random(3));
    set(20, dice.random(4));
    return options;
}

void drawrace(Writer& file, int slot, Dice& dice) {
    file.line("Folk ", slot);
    for (int ability = 0; ability < 6; ++ability) {
        file.line(dice.between(3, 8));
        file.line(dice.between(15, 18));
    }
    file.line(dice.between(5, 30));
    for (int group = 0; group < 3; ++group) file.line(dice.onein(4) ? 0 : dice.roll(30));
    for (int ability = 0; ability < 6; ++ability) file.line(dice.between(-2, 2));
    for (int sex = 0; sex < 2; ++sex) {
        const int shortest = dice.between(12, 100);
        file.line(shortest);
        // The first draw is the lower bound of the second, which keeps the pair in order: after 90
        // comes a number from 90 to 200.
        file.line(dice.between(shortest, 200));
    }
    file.line(dice.between(3, 96));
    file.line(dice.between(0, 10));
}

// The folder as each program finds it, for one of 256 characters.
const Array<Files, 1, 5>& soundfolders(int seed) {
    static std::map<int, Array<Files, 1, 5>> made;
    const auto [folders, isnew] = made.try_emplace(seed);
    if (isnew) {
        Rig rig(seed);
        drawcampaign(rig.disk, rig.dice);
        rig.player = Player(Style::ByMenu, seed);
        for (int stage = 1; stage <= 5; ++stage) {
            // Taken before the run, so entry 3 holds what programs 1 and 2 left behind.
            folders->second[stage] = rig.disk.files;
            rig.run(programs[stage]);
        }
    }
    return folders->second;
}

std::vector<std::string> inputsof(int stage) {
    if (stage == 1) return {concat(settingsfilename), concat(racefilename)};
    std::vector<std::string> names = handofffilenames(stage == 3 ? secondset : firstset);
    if (stage == 5) names.emplace_back(templatefilename);
    return names;
}

// Four bytes for each change: the file and what is done to it, a position, and a value.
void damage(Files& files, const std::vector<std::string>& names, std::string_view bytes) {
    for (; bytes.size() >= 4; bytes.remove_prefix(4)) {
        const auto byte = [&](int i) { return std::size_t{static_cast<unsigned char>(bytes[i])}; };
        // The first byte picks both file and action: with three names, 7 removes names[1] and 10
        // cuts it short.
        const auto file = files.find(names[byte(0) % names.size()]);
        // An earlier change may have removed or emptied the file; an empty one would also make the
        // remainder below divide by zero.
        if (file == files.end() || file->second.empty()) continue;
        const std::size_t position = (byte(1) << 8 | byte(2)) % file->second.size();
        if (byte(0) < 8) {
            files.erase(file);
        } else if (byte(0) < 16) {
            file->second.resize(byte(3) < 64 ? 0 : position);
        } else {
            file->second[position] = bytes[3];
        }
    }
}

}  // namespace

void drawcampaign(MemoryDisk& disk, Dice& dice) {
    disk.create(settingsfilename, drawoptions(dice));
    TextWriter races;
    // A draw of 3 writes slots 3, 2 and 1; a draw of 0 still creates the file, with no race in it.
    for (int slot = dice.between(0, 5); slot > 0; --slot) drawrace(races, slot, dice);
    disk.create(racefilename, races.text());
}

void rundamaged(std::string_view bytes) {
    if (bytes.size() < 2) return;
    const int seed = static_cast<unsigned char>(bytes[0]);
    const int stage = static_cast<unsigned char>(bytes[1]) % 5 + 1;
    Rig rig(seed);
    rig.disk.files = soundfolders(seed)[stage];
    damage(rig.disk.files, inputsof(stage), bytes.substr(2));
    rig.player = Player(Style::AtRandom, seed);

    // Copied after the damage, so that only the program's own changes count.
    Files before = rig.disk.files;
    if (errorof([&] { rig.run(programs[stage]); }) == 0) return;
    // Accepting the options rewrites their file before the races are read.
    for (Files* files : {&before, &rig.disk.files}) files->erase(concat(settingsfilename));
    if (rig.disk.files != before) throw std::logic_error("a failed run changed a file");
}

}  // namespace stargen::test
