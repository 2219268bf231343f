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

class SheetFile : public testing::Test {
protected:
    // Hands on characters of these names, each with a template of its name line alone.
    void handon(const std::vector<std::string>& names) {
        std::vector<Character> characters;
        for (const std::string& name : names) {
            characters.push_back(makecharacter(racecode::Human, classcode::Fighter));
            characters.back().charactername = name;
            rig.disk.files["CHARACT.TEM"] += "NAME:         " + name + "\n./END CHARACTER SHEET\n";
        }
        rig.save(characters, firstset);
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
    EXPECT_EQ(rig.disk.files["Mo_Tav.txt"], "NAME:         Mo Tav\r\n\r\n");
    EXPECT_EQ(rig.disk.files[".._x_yza.txt"], "NAME:         ../x\\yzabcdef\r\n\r\n");
    EXPECT_EQ(rig.disk.files["my_sheet.txt"], "NAME:         Al\r\n\r\n");
    EXPECT_EQ(rig.disk.files["my.doc"], "NAME:         Mo Tav\r\n\r\n");
    EXPECT_EQ(rig.disk.files.size(), 7U + 1 + 4);
    EXPECT_THAT(rig.transcript(), HasSubstr("no/dir.txt cannot be created."));
    EXPECT_EQ(rig.screen().row(1), "Mo Tav now resides in ASC-II file my.doc.");
}

// A sheet is written first to its name with ".new" added, which must not be a sheet written earlier in the run.
TEST_F(SheetFile, ANameWhoseDraftWouldTakeAnEarlierSheetIsRefused) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"b.txt.new", "b.txt", "Bo.txt"},    {"./b.txt.new", "b.txt", "Bo.txt"},  {"b.txt.new", "./b.txt", "Bo.txt"},
        {"b.txt", "b.txt.new", "b.txt.new"}, {"b.txt.new.new", "b.txt", "b.txt"},
    };
    for (const auto& [first, second, secondfile] : cases) {
        rig.disk.files.clear();
        rig.typed.clear();
        handon({"Al", "Bo"});
        const std::size_t shown = rig.transcript().size();
        rig.type({"n", first, "n", "n", second});
        if (secondfile == "Bo.txt") rig.type({"y"});
        rig.type({"n"});
        EXPECT_EQ(run(), 0) << second;
        EXPECT_EQ(rig.disk.files[rig.disk.identity(first)], "NAME:         Al\r\n\r\n") << second;
        EXPECT_EQ(rig.disk.files[secondfile], "NAME:         Bo\r\n\r\n") << second;
        EXPECT_EQ(rig.disk.files.size(), 7U + 1 + 2) << second;
        const std::vector<std::string> lines = linesof(rig.transcript().substr(shown));
        EXPECT_EQ(std::ranges::count(lines, second + " cannot be created.  Choose another name."),
                  secondfile == "Bo.txt" ? 1 : 0)
            << second;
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
        EXPECT_EQ(rig.disk.files["Other.txt"], "NAME:         Thomasine Ash\r\n\r\n");
        const std::vector<std::string> lines = linesof(rig.transcript().substr(shown));
        EXPECT_EQ(std::ranges::count(lines, "Is Thomasin.txt okay for Thomasine Ash's sheet? (Y/N) y"), 1);
        const std::vector<std::string> refused = {
            "Thomasin.txt already holds a sheet of this run.  Choose another name.",
            "Type in your file name (no spaces): " + typed.front()};
        EXPECT_FALSE(std::ranges::search(lines, refused).empty()) << typed.front();
    }
}

TEST_F(SheetFile, OnlyADeviceIsPaced) {
    for (const bool isdevice : {false, true}) {
        handon({"Al", "Bo"});
        rig.printer.isdevice = isdevice;
        rig.printer.paper.clear();
        rig.type({"y", "y", "y", "n"});
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(rig.printer.paper, "\r\n\r\n\r\n NAME:         Al\r\n \r\n");
        EXPECT_EQ(rig.clock.paused.count(), isdevice ? 500 : 0);
    }
}

TEST_F(SheetFile, AFailedPrinterIsReportedAndCostsNoSheet) {
    handon({"Al", "Bo"});
    rig.printer.jammed = true;
    rig.type({"y", "y", "y", "y"});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(rig.screens.at(3).row(1), "Al.txt could not be sent to the printer LPT1.");
    EXPECT_EQ(rig.screen().row(1), "Bo.txt could not be sent to the printer LPT1.");
    EXPECT_EQ(rig.disk.files["Al.txt"], "NAME:         Al\r\n\r\n");
}

// As a typed name would be, the printer is refused when it is one of the generator's files or a sheet of this run.
TEST_F(SheetFile, APrinterThatASheetCouldNotTakeIsRefused) {
    const std::pair<std::string, bool> cases[] = {
        {"kxlongin.d1", false}, {"./CHARACT.TEM", false}, {"stargen.def", false}, {"Al.txt", false}, {"paper", true}};
    for (const auto& [printer, prints] : cases) {
        handon({"Al"});
        rig.printer.device = printer;
        rig.printer.paper.clear();
        const std::map<std::string, std::string> before = rig.disk.files;
        rig.type({"y", "y"});
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(rig.printer.paper.empty(), !prints) << printer;
        EXPECT_EQ(rig.screen().row(1) == "Al.txt could not be sent to the printer " + printer + '.', !prints);
        EXPECT_EQ(rig.disk.files["Al.txt"], "NAME:         Al\r\n\r\n");
        rig.disk.files.erase("Al.txt");
        EXPECT_EQ(rig.disk.files, before) << printer;
    }
}

// A device that takes nothing is found at the first line, not after a page of waiting.
TEST_F(SheetFile, AFailedDeviceIsNotPaced) {
    for (const bool jammed : {false, true}) {
        handon({"Al"});
        rig.disk.files["CHARACT.TEM"] = concat("NAME:         Al\n", repeated("line\n", 59), "./END CHARACTER SHEET\n");
        rig.printer.isdevice = true;
        rig.printer.jammed = jammed;
        rig.clock.paused = {};
        rig.type({"y", "y"});
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(rig.clock.paused.count(), jammed ? 0 : 60 * 500);
    }
}

TEST_F(SheetFile, AFullDiskIsError101AndSparesTheOldSheet) {
    handon({"Al"});
    rig.disk.files["Al.txt"] = "old";
    rig.disk.changesleft = 0;
    rig.type({"y", "n"});
    EXPECT_EQ(run(), 101);
    EXPECT_THAT(rig.transcript(), Not(HasSubstr("now resides")));
    EXPECT_EQ(rig.disk.files["Al.txt"], "old");
    EXPECT_FALSE(rig.disk.files.contains("Al.txt.new"));
}

// Each character must find its own name on its template; the names are typed at STARGEN3, so two may be the same.
TEST_F(SheetFile, ATemplateOfOtherCharactersIsError201AndWritesNoSheet) {
    const std::string al = "NAME:         Al\n./END CHARACTER SHEET\n", end = "./END CHARACTER SHEET\n";
    const std::tuple<std::vector<std::string>, std::string, int> cases[] = {
        {{"Al", "Bo"}, al + "NAME:         Bo\n" + end, 0},
        {{"Al", "Bo"}, al + end + "NAME:         Bo\n" + end, 201},
        {{"Al", "Al"}, al + end + al, 201},
        {{"Al", "Bo"}, "NAME:         Bo\n" + end + al, 201},
        {{"Al"}, "NAME:         Alan\n" + end, 201},
        {{"Alan"}, al, 201},
        {{"Al"}, "Al\n" + end, 201},
    };
    for (const auto& [names, text, status] : cases) {
        rig.disk.files.clear();
        rig.typed.clear();
        handon(names);
        rig.disk.files["CHARACT.TEM"] = text;
        rig.type({"y", "n", "y", "n"});
        EXPECT_EQ(run(), status) << text;
        EXPECT_EQ(rig.disk.files.contains(names[0] + ".txt"), status == 0) << text;
    }
}

// Stage 4 writes the template after reading the set: one older than the set was made from other characters, even
// from characters of the same names.
TEST_F(SheetFile, ATemplateOlderThanItsSetIsError201) {
    for (const bool setfirst : {true, false}) {
        rig.disk.files.clear();
        rig.typed.clear();
        if (setfirst) handon({"Al"});
        rig.disk.create("CHARACT.TEM", "NAME:         Al\n./END CHARACTER SHEET\n");
        if (!setfirst) handon({"Al"});
        rig.type({"y", "n"});
        EXPECT_EQ(run(), setfirst ? 0 : 201);
        EXPECT_EQ(rig.disk.files.contains("Al.txt"), setfirst);
    }
}

// The writer breaks a name line that is too long for the template, and the check takes what stands on it.
TEST_F(SheetFile, ANameAndTitleTooLongForOneLineAreFound) {
    Character c = makecharacter(racecode::Human, classcode::Fighter);
    c.charactername = "Aldebrand Oskarsson of the Western Wilds";
    c.charactertitle = ", Warden of the Seven Gates and the Wall";
    c.usetitle = true;
    rig.save({c}, firstset);
    rig.type({""});
    rig.run(stage4::stagefourmain);
    rig.type({"y", "n"});
    EXPECT_EQ(run(), 0);
    EXPECT_THAT(rig.disk.files["Aldebran.txt"], HasSubstr("NAME:         Aldebrand Oskarsson of the Western Wilds,"));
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
    for (const Case& each : cases) {
        rig.disk.files.clear();
        Character c = makecharacter(racecode::Human, classcode::Fighter);
        c.charactername = name;
        c.charactertitle = each.title;
        c.usetitle = !each.title.empty();
        rig.save({c}, firstset);
        rig.disk.files["CHARACT.TEM"] = "NAME:         " + name + "\n./END CHARACTER SHEET\n";
        rig.type(each.answers);
        EXPECT_EQ(run(), 0);
        const std::vector<std::string> lines = linesof(rig.transcript());
        for (const std::vector<std::string>& rows : {each.asked, each.resides}) {
            EXPECT_FALSE(std::ranges::search(lines, rows).empty()) << testing::PrintToString(rows);
        }
    }
    EXPECT_TRUE(rig.ask.overruns.empty());
}

TEST_F(SheetFile, ATemplateWithoutItsEndIsError100AndSparesTheOldSheet) {
    handon({"Al"});
    rig.disk.files["Al.txt"] = "old";
    rig.disk.files["CHARACT.TEM"] = "text\r\n./END CHARACTER SHEET \r\n";
    rig.type({"y", "n"});
    EXPECT_EQ(run(), 100);
    EXPECT_EQ(rig.disk.files["Al.txt"], "old");
}

}  // namespace
}  // namespace stargen::test
