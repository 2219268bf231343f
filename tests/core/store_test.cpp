/*
 * Saves characters to a set of seven files on the rig's simulated disk, reads them back, and
 * checks the exact bytes, the errors and what remains after a failure. The disk's settings make a
 * chosen change, cut or read fail; they are set after any earlier save that has to succeed.
 * Results are judged by loading the set again or by comparing its files with those of an
 * undisturbed save. The last tests cover the answers stored with a character and the clearing of
 * class flags.
 */
#include <sstream>

#include "core/handoff/real.h"
#include "core/state/reset.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using namespace std::string_literals;

Character named(std::string_view name) {
    Character c = makecharacter(racecode::Elf, classcode::Thief);
    c.charactername = name;
    // The name goes to the text file and the points to the integer file. A record pieced together
    // from two characters therefore shows, as long as their names differ in length: "Bb" must come
    // with 2.
    c.charpoints = name.size();
    return c;
}

// The names of the characters that a set yields, and the first line of the error that ends it early, if any.
std::pair<std::string, std::string> namesin(Rig& rig) {
    // Declared outside the try block so that the names read before an error are still there to
    // return.
    std::string names;
    try {
        // Opening the set stands inside the try block as well, since a missing file may already
        // end it here.
        for (InputSet input(rig.disk, firstset); !input.atend();) {
            Character c;
            input.read(c);
            // Compares the whole character with a new one built from its name, so a wrong value in
            // any file counts, not just in the text.
            EXPECT_EQ(c, named(c.charactername));
            names += concat(c.charactername, ' ');
        }
    } catch (const RuntimeError& error) {
        return {names, linesof(error.what())[0]};
    }
    return {names, ""};
}

// The whole text of the run-time error that an action ends with; empty for none.
std::string errortextof(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.what();
    }
    return "";
}

TEST(Store, EveryFileHasItsSizeAndItemsTheirPositions) {
    Character c;
    // The byte above 127 must reach the file and come back unchanged.
    c.charactername = "Zo\x89";
    c.profspecific[60] = "last";
    c.racename[racecode::Campaign5] = "Fifth";
    // Four different bytes make the byte order visible: item 120 must read 4, 3, 2, 1, lowest byte
    // first.
    c.levelxp[120] = 0x01020304;
    c.priesthp[1] = 7;
    c.charpoints = -2;
    c.customracestats[racecode::Campaign5][racestat::ArmorClass] = 0x0102;
    c.heightbase = 1;
    // In six bytes this is 82 00 00 00 00 A0 in hexadecimal. 2.5 is 1.25 times 2, so the exponent
    // byte is one above the 81 of 1.0; the last byte joins the sign bit 80 to 20 for the fraction
    // .25.
    c.heightspread = -2.5;
    c.staminafactor = 0.7;
    c.devotions[disciplinecode::Telepathy][55] = 9;
    c.race = racecode::Kender;
    c.racemaxlevel[racecode::Campaign5][levelgroup::Rogue] = 30;
    c.strength = -3;
    c.profbase[profcode::AncientHistory] = 6;
    c.weaponmaster[weaponcode::BattleAxe] = c.freerogueprofs = c.racedefensebonus = c.handedautoall = true;
    c.kitflag[kitnum::Weaponmaster] = c.attackpicked[attackmodecode::PsychicCrush] = c.usetomeofmagic = true;
    Rig rig;
    rig.save({c}, secondset);
    auto& files = rig.disk.files;
    EXPECT_EQ(files.size(), 7U);

    const auto lines = linesof(files["kxtext.d2"]);
    ASSERT_EQ(lines.size(), 354U);
    EXPECT_THAT(files["kxtext.d2"], testing::StartsWith("Zo\x89\r\n\r\n"));
    for (const auto& [position, text] : std::map<int, std::string>{{15, "@"},
                                                                   {16, "Human"},
                                                                   {77, "-"},
                                                                   {256, "last"},
                                                                   {337, "Gypsy"},
                                                                   {349, "Domain Name"},
                                                                   {354, "Fifth"}}) {
        EXPECT_EQ(lines[position - 1], text) << position;
    }

    struct Case {
        std::string file;
        std::size_t size;
        // Positions count items, not bytes, from 1, and the length of the expected string gives
        // the item's width. Strings with a zero byte need the s suffix, or they would end at that
        // byte.
        std::map<std::size_t, std::string> items;
    };
    const Case cases[] = {
        {"kxlongin.d2", 480, {{120, "\4\3\2\1"}}},
        {"kxintege.d2", 764, {{127, "\7\0"s}, {322, "\xFE\xFF"}, {382, "\2\1"}}},
        {"kxreal.d2", 18, {{1, "\x81\0\0\0\0\0"s}, {2, "\x82\0\0\0\0\xA0"s}, {3, "\x80\x33\x33\x33\x33\x33"}}},
        {"kxbyte.d2", 969, {{766, "\x09"}, {806, "\x14"}, {853, "\x37"}, {860, "\xC8"}, {969, "\x1E"}}},
        {"kxshorti.d2", 592, {{30, "\x64"}, {31, "\0"s}, {123, "\xFD"}, {165, "\6"}}},
    };
    for (const auto& [file, size, items] : cases) {
        ASSERT_EQ(files[file].size(), size) << file;
        for (const auto& [position, bytes] : items) {
            // For item 127 of the integers, two bytes wide, this reads from offset 126 * 2 = 252.
            EXPECT_EQ(files[file].substr((position - 1) * bytes.size(), bytes.size()), bytes) << file << position;
        }
    }

    // One byte for each flag. The whole file is compared, so a flag that lands in the wrong place
    // fails twice over: once where it is missing and once where it turns up.
    std::string flags(1833, '\0');
    for (const int bydefault : {836, 933, 935, 987, 988, 989, 1040, 1044, 1045, 1047, 1049, 1830})
        flags[bydefault - 1] = 1;
    for (const int set : {186, 926, 927, 948, 1252, 1512, 1549, 1739, 1833}) flags[set - 1] = 1;
    EXPECT_EQ(files["kxboolea.d2"], flags);

    // Six bytes cannot hold 0.7 exactly, so the loaded value differs slightly from the one set.
    // The expected character takes the value that the stored bytes stand for, with the exponent 80
    // as the lowest byte.
    c.staminafactor = unpackreal(0x333333333380);
    EXPECT_EQ(rig.load(secondset), std::vector{c});
}

TEST(Store, ARealRoundsUpIntoTheNextExponentAndZeroHasNone) {
    // The gap to 2 is less than half the last of the 39 fraction bits, so the fraction rounds up
    // to a full 2 and the exponent moves from 81 to 82.
    EXPECT_EQ(packreal(2 - 1e-13), 0x82U);
    // Too small for the format, so it becomes zero; too large, as 1e60 below, is error 201
    // instead. On reading, an exponent byte of 0 means zero whatever the other bits say.
    EXPECT_EQ(packreal(1e-60), 0U);
    EXPECT_EQ(unpackreal(0xFFFFFFFFFF00), 0);
    EXPECT_EQ(errorof([] { packreal(1e60); }), 201);
}

TEST(Store, HoweverASaveEndsTheSetYieldsTheCharactersSavedBefore) {
    const struct { bool killed, appendsallbytes; } endings[] = {{false, false}, {false, true}, {true, false}};
    for (const auto [killed, appendsallbytes] : endings) {
        // Tries a failure after every possible number of changes, starting with none, until a run
        // has enough of them to save all three characters without error.
        for (int changes = 0;; ++changes) {
            Rig rig;
            rig.save({named("Old"), named("Older")}, firstset);
            rig.disk.changesleft = changes;
            rig.disk.killed = killed;
            rig.disk.appendsallbytes = appendsallbytes;
            std::string saved;
            OutputSet output(rig.disk, firstset);
            const int error = errorof([&] {
                for (const char* name : {"A", "Bb", "Cccccc"}) {
                    output.write(named(name));
                    // Reached only when the write has returned, so saved lists the characters
                    // whose saving was reported as done.
                    saved += concat(name, ' ');
                }
            });

            const auto [found, failure] = namesin(rig);
            // The old set may survive only while no new character is in. Once one is saved,
            // exactly the saved ones must be found.
            EXPECT_TRUE(found == saved || (saved.empty() && found == "Old Older ")) << changes << ": " << found;
            // Reading ends cleanly, unless the long integers were gone while the files changed places, or a kill cut
            // the last record in them short.
            const char* excused = found.empty() ? "Runtime error 2 at kxlongin.d1"
                                  : killed      ? "Runtime error 100 at kxlongin.d1"
                                                : "";
            EXPECT_TRUE(failure.empty() || failure == excused) << changes << ": " << failure;
            // The new set has seven files, so fewer than seven changes cannot complete it and the
            // old one must still be whole.
            if (changes < 7) {
                EXPECT_EQ(found, "Old Older ") << changes;
            }
            // A failed write takes the character out of every file, for any reader to see the same characters.
            if (!killed && !found.empty()) {
                Rig whole;
                std::vector<Character> characters;
                std::istringstream names(found);
                for (std::string name; names >> name;) characters.push_back(named(name));
                whole.save(characters, firstset);
                // Compares the names of the files as well as their bytes, so a draft left behind
                // on the disk fails here too.
                EXPECT_TRUE(rig.disk.files == whole.disk.files) << changes << ": " << found;
            }
            if (error == 0) break;
            EXPECT_EQ(error, 101);
        }
    }
}

// When a file of the set cannot be cut back after a failed write, the error names it beside the file whose write
// failed. A file whose bytes never went in needs no cut.
TEST(Store, ACutBackThatFailsIsTold) {
    const struct {
        std::set<std::string> uncuttable;
        int written;  // appends that succeed
        bool appendsallbytes;
        std::string told;
    } cases[] = {
        {{"kxtext.d1"}, 6, false, "kxtext.d1"},
        {{"kxtext.d1", "kxbyte.d1", "kxlongin.d1"}, 6, false, "kxtext.d1, kxbyte.d1"},
        {{"kxlongin.d1"}, 6, true, "kxlongin.d1"},
        {{"kxreal.d1", "kxlongin.d1"}, 4, false, ""},
    };
    for (const auto& [uncuttable, written, appendsallbytes, told] : cases) {
        Rig rig;
        OutputSet output(rig.disk, firstset);
        // This first write goes through before any limit is set, so the next one appends to files
        // that already hold a character.
        output.write(named("Old"));
        rig.disk.uncuttable = uncuttable;
        rig.disk.changesleft = written;
        rig.disk.appendsallbytes = appendsallbytes;
        const std::string error = errortextof([&] { output.write(named("New")); });
        // The file names are in the order of writing and count from 0: after 6 appends that
        // succeed, the seventh file is the one that fails.
        const std::string failed = handofffilenames(firstset)[written];
        EXPECT_EQ(error,
                  concat("Runtime error 101 at ", failed, "\nThe file could not be written. The disk may be full.",
                         told.empty()
                             ? ""
                             : concat(" Nor could ", told, " be cut back, so the set may hold part of a character.")))
            << told;
        Rig saved;
        saved.save({named("Old")}, firstset);
        for (const std::string& name : handofffilenames(firstset)) {
            // A file matches the clean save of "Old" exactly when the error does not name it.
            // Those named keep bytes of "New", and the rest have been cut back.
            EXPECT_EQ(rig.disk.files[name] == saved.disk.files[name], told.find(name) == std::string::npos) << name;
        }
    }
}

// Files left from runs killed while saving may take every name for a draft; that is what the error says, with what may
// be done about them, and no file changes. One free name is enough.
TEST(Store, ADraftNeedsANameThatNoFileHolds) {
    for (const bool onefree : {false, true}) {
        Rig rig;
        rig.disk.files["CHARACT.TEM"] = "old";
        rig.disk.files["CHARACT.TEM.new"] = "left";
        // With the plain .new above, this takes all 100 names that a draft may have.
        for (int i = 1; i <= 99; ++i) rig.disk.files[concat("CHARACT.TEM.new", i)] = "left";
        if (onefree) rig.disk.files.erase("CHARACT.TEM.new37");
        auto expected = rig.disk.files;
        // Copied after the one name was freed, so a successful save may change only the target:
        // the draft must be gone and number 37 free again.
        expected["CHARACT.TEM"] = onefree ? "new" : "old";
        EXPECT_EQ(errortextof([&] { replacefile(rig.disk, "CHARACT.TEM", "new"); }),
                  onefree ? ""
                          : "Runtime error 101 at CHARACT.TEM\nThe file could not be written: no name for its draft is "
                            "free beside it, from CHARACT.TEM.new to CHARACT.TEM.new99; drafts left there by a program "
                            "killed while saving may be deleted.");
        EXPECT_EQ(rig.disk.files, expected) << onefree;
    }
}

// Only a file that is not there is reported as missing, and only the end of a file ends it: a read that fails after
// the first character, even where the file would end, is no end of the set.
TEST(Store, ASetFileThatIsThereButCannotBeReadSaysWhy) {
    Rig one;
    one.save({named("A")}, firstset);
    for (const std::string& name : handofffilenames(firstset)) {
        for (const bool opens : {false, true}) {
            Rig rig;
            rig.save({named("A"), named("B")}, firstset);
            if (opens) {
                // The first record in each file is as long as that file in a set holding "A"
                // alone. The read thus fails exactly between the two characters, where it could be
                // mistaken for the end of the set.
                rig.disk.failingafter[name] = one.disk.files[name].size();
            } else {
                rig.disk.unreadable[name] = "Too many open files";
            }
            EXPECT_EQ(errortextof([&] { rig.load(firstset); }),
                      concat("Runtime error 5 at ", name,
                             "\nThe file cannot be read: ", opens ? "Input/output error." : "Too many open files."));
        }
    }
}

TEST(Store, ADamagedSetIsReportedByItsFile) {
    // Saves two characters, lets the caller damage one file, and returns the first line of the
    // error that loading gives, or an empty string if the set still loads.
    const auto failure = [](const std::string& name, auto damage) {
        Rig rig;
        rig.save({named("A"), named("B")}, firstset);
        damage(rig.disk.files, name);
        try {
            rig.load(firstset);
        } catch (const RuntimeError& error) {
            return linesof(error.what())[0];
        }
        // The suffix makes this a std::string like the other return; the deduced return type needs
        // both to agree.
        return ""s;
    };
    for (const std::string& name : handofffilenames(firstset)) {
        EXPECT_EQ(failure(name, [](auto& files, auto& file) { files.erase(file); }), "Runtime error 2 at " + name);
        // Losing a single byte leaves the last record short, which is error 100 in every file,
        // unlike the error 2 of a missing one.
        EXPECT_EQ(failure(name, [](auto& files, auto& file) { files[file].pop_back(); }),
                  "Runtime error 100 at " + name);
    }
    // Index 852 is item 853 of the bytes, counted from 1. The record keeps its full length, so it
    // is the value 67 that is refused, as is a flag that is neither 0 nor 1.
    EXPECT_EQ(failure("kxbyte.d1", [](auto& files, auto& file) { files[file][852] = 67; }),
              "Runtime error 201 at kxbyte.d1");
    EXPECT_EQ(failure("kxboolea.d1", [](auto& files, auto& file) { files[file][0] = 2; }),
              "Runtime error 201 at kxboolea.d1");
    // Lines that end without a carriage return are accepted, so this change is no damage.
    EXPECT_EQ(failure("kxtext.d1", [](auto& files, auto& file) { std::erase(files[file], '\r'); }), "");
}

TEST(Store, RandomAnswersTravelWithTheirCharacterAlone) {
    Rig rig;
    OutputSet output(rig.disk, firstset);
    for (const bool autoall : {true, false}) {
        Character c;
        rig.ask.autoall = autoall;
        savecharacter(c, rig.ask, output);
    }
    EXPECT_EQ(rig.screen().text(), "Recording..." + std::string(33, '.') + "\n\n");

    InputSet input(rig.disk, firstset);
    // Saving left autoall false, so the first load has to turn it on and the second has to turn it
    // off again; a load that left it alone would fail.
    for (const bool autoall : {true, false}) {
        loadcharacter(rig.ask, input);
        EXPECT_EQ(rig.ask.autoall, autoall);
    }
    EXPECT_THAT(rig.transcript(), HasSubstr("\nLoading..." + std::string(49, '.') + "\n"));
}

TEST(Reset, ClearingTheClassFlagsKeepsTheOrigin) {
    Character c;
    c.ishalfvistani = c.iswizard = true;
    clearclassflags(c);
    EXPECT_TRUE(c.ishalfvistani && !c.iswizard);
}

}  // namespace
}  // namespace stargen::test
