// The screen that shows the character while its template is written.
#include "stage4/driver.h"
#include "tests/stage4/sheet_text.h"

namespace stargen::test {
namespace {

// A summary of 18 rows and as many more as the character has lines of appearance: the header takes five, the
// abilities six, and the body, wild talent, familiar, languages, weapons, instruments and other skills one each.
Character crowded(int appearancelines) {
    Character c = human(classcode::Fighter);
    c.charactername = "Al";
    c.playername = "Pat";
    c.ravenloftnatives = true;
    c.domainname = "Barovia";
    c.milieu = milieucode::Planescape;
    c.haswildtalent = true;
    c.wildtalentname = "Stasis Field";
    c.hasfamiliar = true;
    c.age = 20;
    c.langnum = 1;
    c.profspecific[1] = "Common";
    c.instruments = 1;
    c.profspecific[2] = "Lute";
    c.profrating[2] = 9;
    const std::pair<Text<80>*, std::string_view> lines[] = {{&c.appearance1, "has blue eyes"},
                                                            {&c.appearance2, "Brown hair."},
                                                            {&c.appearance3, "A scar."},
                                                            {&c.appearance4, "A limp."}};
    for (int k = 0; k < appearancelines; ++k) *lines[k].first = lines[k].second;
    return c;
}

TEST(StageFour, KeepsTheCharacterAndTheBannerWithinTheScreen) {
    const std::string banner = "Almost finished.  Now run STARGEN5.EXE --> 10-12-98 test version 4.21";
    const struct {
        int appearancelines;
        std::vector<std::string_view> traits;  // none: the campaign has no traits
        std::vector<std::string> rows;         // from the row below the summary on
    } cases[] = {
        // A sentence that would pass column 80 starts the next row.
        {0,
         {"Al collects jewellery and ornaments", "Al likes good-looking women", "Al is left-handed",
          "Al is wanted by the law"},
         {"Al collects jewellery and ornaments.  Al likes good-looking women.  ",
          "Al is left-handed.  Al is wanted by the law.  ", "Working..........", "", banner}},
        {2,
         {"Al likes tea", "", "Al is left-handed", ""},
         {"Al likes tea.  Al is left-handed.  ", "Working..........", "", banner}},
        {0, {}, {"", "Working..........", "", banner}},
        // Where the summary leaves too few rows, the empty lines give way: first the one above the banner.
        {3, {"Al likes tea", "", "", ""}, {"Al likes tea.  ", "Working..........", banner}},
        {3, {}, {"", "Working..........", banner}},
        {4, {}, {"Working..........", banner}},
        {2,
         {"Al collects jewellery and ornaments", "Al likes good-looking women", "Al is left-handed",
          "Al is wanted by the law"},
         {"Al collects jewellery and ornaments.  Al likes good-looking women.  ",
          "Al is left-handed.  Al is wanted by the law.  ", "Working..........", banner}},
    };
    for (int n = 1; const auto& row : cases) {
        Character c = crowded(row.appearancelines);
        c.usetraits = !row.traits.empty();
        for (int k = 1; k <= std::ssize(row.traits); ++k) c.traitline[k] = row.traits[k - 1];
        Rig rig{""};
        rig.save({c}, firstset);
        rig.run(stage4::stagefourmain);

        const Picture screen = rig.screen();
        EXPECT_EQ(screen.row(1), "Representing Pat") << "case " << n;
        const int first = 19 + row.appearancelines;
        for (int k = 0; k < std::ssize(row.rows); ++k) EXPECT_EQ(screen.row(first + k), row.rows[k]) << "case " << n;
        EXPECT_EQ(screen.row(first + std::ssize(row.rows)), "") << "case " << n;
        ++n;
    }
}

// A name and title as long as they may be fill the first row, and the summary follows without a row left empty.
TEST(StageFour, ANameAndTitleThatFillTheirRowLeaveNoEmptyRow) {
    Character c = crowded(0);
    c.charactername = std::string(40, 'A');
    c.charactertitle = concat(" the ", std::string(35, 'B'));
    Rig rig{""};
    rig.save({c}, firstset);
    rig.run(stage4::stagefourmain);

    std::vector<std::string> overruns;
    for (const Overrun& overrun : rig.console.overruns) overruns.push_back(overrun.text);
    EXPECT_THAT(overruns, testing::IsEmpty());
    EXPECT_EQ(rig.screen().row(1), "Representing Pat");
}

}  // namespace
}  // namespace stargen::test
