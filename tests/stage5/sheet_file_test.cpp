#include "core/sheet/sheet_identity.h"
#include "stage4/driver.h"
#include "stage5/driver.h"
#include "stage5/pagination.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using stage5::Sheet;

// Lines that bear their own numbers, but for the given ones.
Sheet paginated(int count, const std::map<int, std::string>& special) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back(special.contains(n) ? special.at(n) : concat(n));
    return stage5::paginate(lines, [](markercode, Writer& file) { file.line("/section"); });
}

std::string printout(const Sheet& sheet) {
    std::string paper;
    for (const auto& step : sheet.steps) paper += step.printout;
    return paper + sheet.lastpage;
}

// The first line of each printed page.
std::string pagetops(const Sheet& sheet) {
    std::string tops;
    const auto lines = linesof(printout(sheet));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i - 1].empty()) tops += lines[i];
    }
    return tops;
}

TEST(Pagination, PagesEndAtTheLastPossibleBreak) {
    const std::pair<std::map<int, std::string>, std::string> cases[] = {
        {{}, " 1 54 107"},
        {{{20, "/a"}, {40, "///b"}}, " 1 b 93"},
        {{{1, "/a"}, {54, "/b"}}, " a b 107"},
        {{{10, "//\\a"}, {20, "\f\\/b"}}, " 1 a b 73"},
        {{{30, "Personality and Special Skills"}}, " 1 54 107"},
        {{{31, "Personality and Special Skills"}}, " 1 Personality and Special Skills 84"},
        {{{20, "Second Level Wizard Spells"}, {40, "First Level Wizard Spells"}}, " 1 Second Level Wizard Spells 73"},
        {{{40, "./SPELLS GO HERE and more"}}, " 1 41 54 107"},
        {{{54, ""}, {55, ""}}, " 1 56 107"},
    };
    for (const auto& [special, tops] : cases) EXPECT_EQ(pagetops(paginated(120, special)), tops);
}

TEST(Pagination, SectionsAndTheRoomForTheLogAreNotPrinted) {
    const Sheet sheet = paginated(4, {{2, "./RAVENLOFT HERE"}, {4, "\\Al's Adventure Log:"}});
    EXPECT_EQ(sheet.filetext, "1\r\n/section\r\n3\r\nAl's Adventure Log:\r\n" + repeated("\r\n", 36));
    EXPECT_EQ(printout(sheet), "\r\n\r\n\r\n 1\r\n\r\n\r\n\r\n 3\r\n\r\n\r\n\r\n Al's Adventure Log:\r\n \r\n");
}

Character fighter(const std::string& name) { return named(makecharacter(racecode::Human, classcode::Fighter), name); }

// A template of the lines that say who the character is, with the body between them in place of the sections.
std::string shorttemplate(const Character& c, const std::vector<std::string>& body = {}) {
    std::vector<std::vector<std::string>> runs = identityruns(c);
    runs.insert(runs.end() - 1, body);
    std::string text;
    for (const auto& run : runs) {
        for (const std::string& line : run) text += line + "\r\n";
    }
    return text + "./END CHARACTER SHEET\r\n";
}

// A template that short is one page, with the mark of its closing lines taken off and its end line left blank.
std::string sheetof(const std::string& name) {
    std::string sheet;
    for (const std::string& line : linesof(shorttemplate(fighter(name)))) {
        sheet += (line.starts_with("./") ? "" : line.starts_with('/') ? line.substr(1) : line) + "\r\n";
    }
    return sheet;
}

// On paper the page has three empty lines above it, and every line a blank before it.
std::string printoutof(const std::string& name) {
    std::string paper = "\r\n\r\n\r\n";
    for (const std::string& line : linesof(sheetof(name))) paper += ' ' + line + "\r\n";
    return paper;
}

// A printer that is a device is given half a second for each line of the template.
long pacing(const std::string& text) { return 500 * static_cast<long>(linesof(text).size() - 1); }

class SheetFile : public testing::Test {
protected:
    // Hands on fighters of these names, each with its short template.
    void handon(const std::vector<std::string>& names, const std::vector<std::string>& body = {}) {
        std::vector<Character> characters;
        std::string templates;
        for (const std::string& name : names) {
            characters.push_back(fighter(name));
            templates += shorttemplate(characters.back(), body);
        }
        rig.save(characters, firstset);
        rig.disk.files["CHARACT.TEM"] = templates;
    }

    int run() {
        rig.typed.push_front("");
        return errorof([&] { rig.run(stage5::stagefivemain); });
    }

    Rig rig;
};

TEST_F(SheetFile, NamesAreOfferedTypedAndKeptApart) {
    handon({"Mo Tav", "../x\\yzabcdef", "Al", "Mo Tav"});
    rig.type({"yes", "n"});
    rig.type({"?", "Y", "", "N"});
    rig.type({"n", "", "n", "my sheet", "y", "n"});
    rig.type({"y", "./kxbyte.d2", "no/dir", "n", "my.doc", "n"});
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(rig.typed.empty());
    EXPECT_EQ(rig.disk.files["Mo_Tav.txt"], sheetof("Mo Tav"));
    EXPECT_EQ(rig.disk.files[".._x_yza.txt"], sheetof("../x\\yzabcdef"));
    EXPECT_EQ(rig.disk.files["my_sheet.txt"], sheetof("Al"));
    EXPECT_EQ(rig.disk.files["my.doc"], sheetof("Mo Tav"));
    EXPECT_EQ(rig.disk.files.size(), 7U + 1 + 4);
    EXPECT_THAT(rig.transcript(),
                HasSubstr("no/dir.txt cannot be created: No such file or directory.  Choose another name.\n"));
    EXPECT_EQ(rig.screen().row(1), "Mo Tav now resides in ASC-II file my.doc.");
}

// A sheet is drafted beside its place under a name that no file holds: neither a file that was there nor an earlier
// sheet is taken or removed.
TEST_F(SheetFile, ADraftTakesNoOtherFilesPlace) {
    const std::tuple<std::vector<std::string>, std::string, std::string> cases[] = {
        {{"Bo.txt.new"}, "Al.txt", "Bo.txt"},
        {{"b.txt.new1"}, "b.txt.new", "b.txt"},
        {{}, "./b.txt.new", "b.txt"},
        {{}, "b.txt.new", "./b.txt"},
    };
    for (const auto& [there, first, second] : cases) {
        rig.disk.files.clear();
        rig.typed.clear();
        handon({"Al", "Bo"});
        for (const std::string& name : there) rig.disk.files[name] = "not a sheet";
        const std::map<std::string, std::string> before = rig.disk.files;
        rig.type({"n", first, "n", "n", second, "n"});
        EXPECT_EQ(run(), 0) << second;
        EXPECT_TRUE(rig.typed.empty()) << second;
        EXPECT_EQ(rig.disk.files[rig.disk.identity(first)], sheetof("Al")) << second;
        EXPECT_EQ(rig.disk.files[rig.disk.identity(second)], sheetof("Bo")) << second;
        for (const std::string& sheet : {first, second}) rig.disk.files.erase(rig.disk.identity(sheet));
        EXPECT_EQ(rig.disk.files, before) << second;
    }
}

// Names that share their first eight letters share the name first offered; once refused, it is offered no more, not
// even after an empty file name.
TEST_F(SheetFile, ANameRefusedIsNotOfferedAgain) {
    const std::vector<std::string> typedafter[] = {{"Other"}, {"", "Other"}, {"x y", "n", "Other"}};
    for (const std::vector<std::string>& typed : typedafter) {
        rig.disk.files.clear();
        rig.typed.clear();
        handon({"Thomasina Vale", "Thomasine Ash"});
        rig.type({"y", "n", "y"});
        rig.type(typed);
        rig.type({"n"});
        const std::size_t shown = rig.transcript().size();
        EXPECT_EQ(run(), 0);
        EXPECT_TRUE(rig.typed.empty());
        EXPECT_EQ(rig.disk.files["Other.txt"], sheetof("Thomasine Ash"));
        const std::vector<std::string> lines = linesof(rig.transcript().substr(shown));
        EXPECT_EQ(std::ranges::count(lines, "Is Thomasin.txt okay for Thomasine Ash's sheet? (Y/N) y"), 1);
        const std::vector<std::string> refused = {
            "Thomasin.txt already holds a sheet of this run.  Choose another name.",
            "Type in your file name (no spaces): " + typed.front()};
        EXPECT_FALSE(std::ranges::search(lines, refused).empty()) << typed.front();
    }
}

// A name refused for one sheet is offered again for the next: here every name for its draft was held, until the
// drafts were deleted.
TEST_F(SheetFile, ANameRefusedForOneSheetIsOfferedForTheNext) {
    handon({"Al", "Al"});
    rig.disk.files["Al.txt.new"] = "left";
    for (int i = 1; i < 100; ++i) rig.disk.files[concat("Al.txt.new", i)] = "left";
    rig.disk.onrename = [&](std::string_view name) {
        if (name == "Other.txt")
            std::erase_if(rig.disk.files, [](const auto& file) { return file.first.starts_with("Al.txt.new"); });
    };
    rig.type({"y", "n", "Other", "n"});
    rig.type({"y", "n"});
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(rig.typed.empty());
    EXPECT_EQ(rig.disk.files["Other.txt"], sheetof("Al"));
    EXPECT_EQ(rig.disk.files["Al.txt"], sheetof("Al"));
    const std::vector<std::string> lines = linesof(rig.transcript());
    EXPECT_EQ(std::ranges::count(lines, "Is Al.txt okay for Al's sheet? (Y/N) y"), 2);
    const std::vector<std::string> refused = {
        "Al.txt cannot be created: no name for its draft is free beside it, from",
        "  Al.txt.new to Al.txt.new99; drafts left there by a program killed while saving",
        "  may be deleted.  Choose another name.", "Type in your file name (no spaces): Other"};
    EXPECT_FALSE(std::ranges::search(lines, refused).empty());
}

TEST_F(SheetFile, OnlyADeviceIsPaced) {
    for (const bool isdevice : {false, true}) {
        handon({"Al", "Bo"});
        rig.printer.isdevice = isdevice;
        rig.printer.paper.clear();
        rig.type({"y", "y", "y", "n"});
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(rig.printer.paper, printoutof("Al"));
        EXPECT_EQ(rig.clock.paused.count(), isdevice ? pacing(shorttemplate(fighter("Al"))) : 0);
    }
}

TEST_F(SheetFile, AFailedPrinterIsReportedAndCostsNoSheet) {
    handon({"Al", "Bo"});
    rig.printer.jammed = true;
    rig.type({"y", "y", "y", "y"});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(rig.screens.at(3).row(1), "Al.txt could not be sent to the printer LPT1.");
    EXPECT_EQ(rig.screen().row(1), "Bo.txt could not be sent to the printer LPT1.");
    EXPECT_EQ(rig.disk.files["Al.txt"], sheetof("Al"));
}

// As a typed name would be, the printer is refused when it is one of the generator's files; the sheet that would take
// the printer's file before the first printout makes it goes under another name instead.
TEST_F(SheetFile, APrinterThatASheetCouldNotTakeIsRefused) {
    const std::tuple<std::string, bool, std::string> cases[] = {{"kxlongin.d1", false, "Al.txt"},
                                                                {"./CHARACT.TEM", false, "Al.txt"},
                                                                {"stargen.def", false, "Al.txt"},
                                                                {"Al.txt", true, "Al2.txt"},
                                                                {"paper", true, "Al.txt"}};
    for (const auto& [printer, prints, sheet] : cases) {
        handon({"Al"});
        rig.printer.device = printer;
        rig.printer.paper.clear();
        const std::map<std::string, std::string> before = rig.disk.files;
        rig.type({"y"});
        if (sheet != "Al.txt") rig.type({"Al2"});
        rig.type({"y"});
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(rig.printer.paper.empty(), !prints) << printer;
        EXPECT_EQ(rig.screen().row(1) == sheet + " could not be sent to the printer " + printer + '.', !prints);
        EXPECT_EQ(rig.disk.files[sheet], sheetof("Al"));
        rig.disk.files.erase(sheet);
        EXPECT_EQ(rig.disk.files, before) << printer;
    }
}

// A device that takes nothing is found at the first line, not after a page of waiting.
TEST_F(SheetFile, AFailedDeviceIsNotPaced) {
    for (const bool jammed : {false, true}) {
        const std::vector<std::string> body(59, "line");
        handon({"Al"}, body);
        rig.printer.isdevice = true;
        rig.printer.jammed = jammed;
        rig.clock.paused = {};
        rig.type({"y", "y"});
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(rig.clock.paused.count(), jammed ? 0 : pacing(shorttemplate(fighter("Al"), body)));
    }
}

TEST_F(SheetFile, AFullDiskIsError101AndSparesTheOldSheet) {
    handon({"Al"});
    rig.disk.files["Al.txt"] = "old";
    const std::map<std::string, std::string> before = rig.disk.files;
    rig.disk.changesleft = 0;
    rig.type({"y", "n"});
    EXPECT_EQ(run(), 101);
    EXPECT_THAT(rig.transcript(), Not(HasSubstr("now resides")));
    EXPECT_EQ(rig.disk.files, before);
}

// Stage 4 writes the template from the set. A set made again after it, or another one under the same names, keeps the
// names but not what was rolled or chosen for them. Each template is checked just before its own sheet, against what
// stage 4 makes of the record: a half that is not 18 shows no percentile, whatever the record holds.
TEST_F(SheetFile, ATemplateOfOtherCharactersUnderTheSameNamesIsError201) {
    using Change = void (*)(Character&);
    struct Case {
        std::string what;
        Change change;
        bool afterstage4 = true;
    };
    const Case cases[] = {
        {"nothing", nullptr},
        {"race", [](Character& c) { c.race = racecode::Dwarf; }},
        {"class", [](Character& c) { c.charclass = classcode::Ranger; }},
        {"level", [](Character& c) { c.level = 2; }},
        {"hit points", [](Character& c) { ++c.hitpoints[c.level]; }},
        {"a score", [](Character& c) { c.dexterity = 13; }},
        {"age", [](Character& c) { ++c.age; }},
        {"height", [](Character& c) { ++c.height; }},
        {"weight", [](Character& c) { ++c.weight; }},
        {"percentiles on halves of 17 and 19, read by stage 4",
         [](Character& c) {
             c.muscle = 17;
             c.estrmuscle = 50;
             c.stamina = 19;
             c.estrstamina = 40;
         },
         false},
    };
    for (const auto& [what, change, afterstage4] : cases) {
        rig.disk.files.clear();
        rig.typed.clear();
        Character al = finished(fighter("Al")), bo = finished(fighter("Bo"));
        if (change && !afterstage4) change(bo);
        rig.save({al, bo}, firstset);
        rig.type({""});
        rig.run(stage4::stagefourmain);
        if (change && afterstage4) change(bo);
        rig.save({al, bo}, firstset);
        rig.type({"y", "n", "y", "n"});
        const bool refused = change && afterstage4;
        EXPECT_EQ(run(), refused ? 201 : 0) << what;
        EXPECT_TRUE(rig.disk.files.contains("Al.txt")) << what;
        EXPECT_EQ(rig.disk.files.contains("Bo.txt"), !refused) << what;
    }
}

// What the template says of who its character is stands in it as stage 4 wrote it, trailing blanks aside; the template
// is whole, and nothing follows the last but what editors leave: empty lines, blanks and the old end-of-file mark. A
// name and title too long for one line go on to the next. The end line is one only as it stands: with a blank or the
// end-of-file mark after it, it is text, and the template goes on. A sheet that is refused leaves an earlier one of its
// name as it was.
TEST_F(SheetFile, ATemplateThatStage4DidNotWriteSoIsError201) {
    Character al = fighter("Aldebrand Oskarsson of the Western Wilds");
    al.charactertitle = ", Warden of the Seven Gates and the Wall";
    al.usetitle = true;
    rig.save({al, fighter("Bo")}, firstset);
    rig.type({""});
    rig.run(stage4::stagefourmain);
    const std::map<std::string, std::string> made = rig.disk.files;

    using Lines = std::vector<std::string>;
    const Lines lines = linesof(made.at("CHARACT.TEM"));
    const auto where = [&](std::string_view start) {
        std::vector<std::ptrdiff_t> found;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].starts_with(start)) found.push_back(static_cast<std::ptrdiff_t>(i));
        }
        return found;
    };
    const auto names = where("NAME:"), weights = where("Weight:"), ends = where("./END");
    const std::string end = "./END CHARACTER SHEET";
    struct Case {
        std::string what;
        std::function<void(Lines&)> edit;
        int sheets;
        std::string after = "";  // the file's last bytes, after the line end of its last line
    };
    const Case cases[] = {
        {"as written", [](Lines&) {}, 2},
        {"its trailing blanks stripped",
         [](Lines& edited) {
             for (std::string& line : edited) line.erase(line.find_last_not_of(' ') + 1);
         },
         2},
        {"the name cut to its label", [&](Lines& edited) { edited[names[0]] = "NAME:"; }, 0},
        {"the name cut short", [&](Lines& edited) { edited[names[0]] = "NAME:         Aldebrand Oskarsson"; }, 0},
        {"the end of the name lost", [&](Lines& edited) { edited.erase(edited.begin() + names[0] + 1); }, 0},
        {"an end line inside the first", [&](Lines& edited) { edited.insert(edited.begin() + weights[0] + 1, end); },
         0},
        {"an end line inside the last", [&](Lines& edited) { edited.insert(edited.begin() + names[1] + 1, end); }, 1},
        {"text after the last", [](Lines& edited) { edited.push_back("more"); }, 1},
        {"an empty line and text after the last",
         [](Lines& edited) {
             edited.insert(edited.end(), {"", "more"});
         },
         1},
        {"the last without its end", [](Lines& edited) { edited.pop_back(); }, 1},
        {"the first's end with a blank after it", [&](Lines& edited) { edited[ends[0]] += ' '; }, 0},
        {"the last's end with a blank after it", [](Lines& edited) { edited.back() += ' '; }, 1},
        {"the last's end with the end-of-file mark after it", [](Lines& edited) { edited.back() += '\x1a'; }, 1},
        {"the end-of-file mark after the last", [](Lines&) {}, 2, "\x1a"},
        {"empty lines, blanks and end-of-file marks after the last",
         [](Lines& edited) {
             edited.insert(edited.end(), {"", "   ", "\x1a", " \x1a "});
         },
         2, "\r\n  \x1a"},
        {"no second template", [&](Lines& edited) { edited.resize(ends[0] + 1); }, 1},
    };
    for (const Case& each : cases) {
        rig.disk.files = made;
        rig.typed.clear();
        Lines edited = lines;
        each.edit(edited);
        std::string text;
        for (const std::string& line : edited) text += line + "\r\n";
        rig.disk.files["CHARACT.TEM"] = text + each.after;
        rig.disk.files["Aldebran.txt"] = rig.disk.files["Bo.txt"] = "old";
        rig.type({"y", "n", "y", "n"});
        EXPECT_EQ(run(), each.sheets == 2 ? 0 : 201) << each.what;
        EXPECT_EQ(rig.disk.files.at("Aldebran.txt") != "old", each.sheets > 0) << each.what;
        EXPECT_EQ(rig.disk.files.at("Bo.txt") != "old", each.sheets > 1) << each.what;
        EXPECT_EQ(rig.disk.files.size(), made.size() + 2) << each.what;
    }
}

// A "/" or backslash that begins a typed text is no mark of the template, where the text begins a line and where it
// follows the writer's mark; and a line of the program's own that begins with the same word as a typed text keeps its
// mark. The sheet reads as that of texts with a plain letter in place of the mark, line by line and page by page, a
// leading blank aside.
TEST_F(SheetFile, ATypedTextThatBeginsWithAMarkReadsWhole) {
    struct Typed {
        std::string name, familiar, race;
    };
    const auto sheetof = [&](const Typed& typed) {
        Character c = finished(fighter(typed.name));
        c.hasfamiliar = true;
        c.familiarname = typed.familiar;
        c.usetraits = true;
        c.traitline[1] = concat(typed.name, " hums");
        if (!typed.race.empty()) {
            c.race = racecode::Campaign1;
            c.racename[c.race] = typed.race;
        }
        rig.disk.files.clear();
        rig.typed.clear();
        rig.printer.paper.clear();
        rig.dice = LoadedDice(1);
        rig.save({c}, firstset);
        rig.type({""});
        rig.run(stage4::stagefourmain);
        rig.type({"n", "sheet", "y"});
        EXPECT_EQ(run(), 0);
        return std::pair(linesof(rig.disk.files["sheet.txt"]), linesof(rig.printer.paper));
    };
    const auto plain = [](std::string text) {
        if (text.starts_with('/') || text.starts_with('\\')) text[0] = 'Q';
        return text;
    };
    const Typed cases[] = {
        {"/Zed", "\\Rex", ""}, {"\\Zed", "/Rex", ""},     {"/Edit", "Rex", ""},
        {"/As", "Rex", ""},    {"/Languages", "Rex", ""}, {"Zed", "Rex", "/Elfin"},
    };
    for (const Typed& typed : cases) {
        const Typed plaintexts{plain(typed.name), plain(typed.familiar), plain(typed.race)};
        const auto [plainsheet, plainpaper] = sheetof(plaintexts);
        std::vector<std::string> startlines{concat(plaintexts.name, " has no psionic potential or wild talent."),
                                            concat(plaintexts.name, "'s Adventure Log:"),
                                            concat(plaintexts.name, " hums."),
                                            concat(plaintexts.familiar, " is non-psionic."),
                                            "Edit this character sheet as seems best to you and your referee."};
        if (!typed.race.empty()) startlines.push_back(concat(plaintexts.race, "...:"));
        for (const std::string& line : startlines) EXPECT_THAT(plainsheet, testing::Contains(line));
        const auto renamed = [&](std::string line) {
            for (const auto& [from, to] : {std::pair{plaintexts.name, typed.name},
                                           {plaintexts.familiar, typed.familiar},
                                           {plaintexts.race, typed.race}}) {
                if (from == to) continue;
                for (std::size_t at = line.find(from); at != line.npos; at = line.find(from, at + to.size()))
                    line.replace(at, from.size(), to);
            }
            return line;
        };
        const auto [sheet, paper] = sheetof(typed);
        for (const auto& [typedlines, plainlines] : {std::pair{sheet, plainsheet}, {paper, plainpaper}}) {
            ASSERT_EQ(typedlines.size(), plainlines.size()) << typed.name;
            for (std::size_t i = 0; i < plainlines.size(); ++i) {
                const std::string expected = renamed(plainlines[i]);
                EXPECT_THAT(typedlines[i], testing::AnyOf(expected, ' ' + expected))
                    << typed.name << ' ' << typed.race << " at line " << i + 1;
            }
        }
    }
}

// A name of 40 characters takes the question and the closing line past the edge of the screen: each breaks before the
// word that would run over, and goes on two columns in. Only the blank of a question that ends at the edge is left off.
TEST_F(SheetFile, LongNamesAreShownWithinTheScreen) {
    const std::string name = "Aldebrand Oskarsson of the Western Wilds";
    const std::string question = "Is Aldebran.txt okay for Aldebrand Oskarsson of the Western Wilds's sheet? (Y/N)";
    struct Case {
        std::string title;
        std::vector<std::string> answers, asked, resides;
    };
    const Case cases[] = {
        {"",
         {"y", "n"},
         {question, "y"},
         {"Aldebrand Oskarsson of the Western Wilds now resides in ASC-II file", "  Aldebran.txt."}},
        {", Warden of the Seven Gates and the Wall",
         {"n", "Aldebrand-Oskarsson-of-the-Western-Wilds.txt", "n"},
         {question, "n"},
         {"Aldebrand Oskarsson of the Western Wilds, Warden of the Seven Gates and the Wall",
          "  now resides in ASC-II file Aldebrand-Oskarsson-of-the-Western-Wilds."}},
        {"",
         {"n", "the sheet of Aldebrand Oskarsson of the Western Wilds", "y", "n"},
         {"Is the_sheet of Aldebrand Oskarsson of the Western Wilds.txt okay for Aldebrand",
          "  Oskarsson of the Western Wilds's sheet? (Y/N) y"},
         {"Aldebrand Oskarsson of the Western Wilds now resides in ASC-II file the_sheet of",
          "  Aldebrand Oskarsson of the ."}},
        // A closing line that fills the row leaves no empty row below it.
        {"",
         {"n", "Aldebra.txt", "n"},
         {question, "n"},
         {"Aldebrand Oskarsson of the Western Wilds now resides in ASC-II file Aldebra.txt.",
          "You probably want to edit this file on your own word processor."}},
    };
    // The lines of the sheet itself are echoed as they stand.
    rig.disk.onrename = [&](std::string_view) { rig.console.echoingsheet = true; };
    for (const Case& each : cases) {
        rig.disk.files.clear();
        Character c = makecharacter(racecode::Human, classcode::Fighter);
        c.charactername = name;
        c.charactertitle = each.title;
        c.usetitle = !each.title.empty();
        rig.save({c}, firstset);
        rig.disk.files["CHARACT.TEM"] = shorttemplate(c);
        rig.type(each.answers);
        EXPECT_EQ(run(), 0);
        const std::vector<std::string> lines = linesof(rig.transcript());
        for (const std::vector<std::string>& rows : {each.asked, each.resides}) {
            EXPECT_FALSE(std::ranges::search(lines, rows).empty()) << testing::PrintToString(rows);
        }
    }
    EXPECT_TRUE(std::ranges::all_of(rig.console.overruns, &Overrun::ofsheet));
}

}  // namespace
}  // namespace stargen::test
