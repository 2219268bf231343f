#include "core/screens/program.h"

#include "tests/support/rig.h"

namespace stargen::test {
namespace {

// The empty line before the words that name the next program gives way only where the screen has no row for both; a
// line left open is ended before them all the same, even where the words then scroll the screen up a row.
TEST(ClosingLine, KeepsToTheScreen) {
    const struct {
        int row;
        std::string open;
        int shown;  // the row where the text from `row` stands afterwards
        std::vector<std::string> rows;
    } cases[] = {
        {23, "", 23, {"", "Next --> 10-12-98 test version 4.21"}},
        {24, "", 24, {"Next --> 10-12-98 test version 4.21"}},
        {23, "Working...", 23, {"Working...", "Next --> 10-12-98 test version 4.21"}},
        {24, "Working...", 23, {"Working...", "Next --> 10-12-98 test version 4.21"}},
    };
    for (const auto& [row, open, shown, rows] : cases) {
        Rig rig;
        rig.ask.moveto(1, row);
        rig.ask.write(open);
        closingline(rig.ask, "Next --> ");
        const Picture screen = rig.screen();
        for (std::size_t k = 0; k < rows.size(); ++k)
            EXPECT_EQ(screen.row(shown + static_cast<int>(k)), rows[k]) << row;
    }
}

}  // namespace
}  // namespace stargen::test
