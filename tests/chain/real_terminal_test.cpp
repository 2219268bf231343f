/*
 * Plays the chain of programs through a real tmux terminal, from the first prompt to the finished
 * sheet. A window runs the programs in a shell, and the test alternates between waiting for a
 * screen that has changed and settled and typing the answer that it calls for. The settled screens
 * are kept, so that afterwards single ones can be found by a text on them and compared row by row.
 */
#include <chrono>
#include <cstdio>
#include <thread>

#include "tests/support/process.h"

namespace stargen::test {
namespace {

using namespace std::chrono_literals;

// The five programs, one after another, in a window of tmux.
class Window {
public:
    // A program that fails skips the rest of the && chain, so the last word printed is either
    // Finished or Failed. The final read keeps the window open, with the cursor behind that word,
    // until nextscreen() has captured it.
    Window(const std::filesystem::path& folder, int rows) : socket_(folder / "socket") {
        std::string programs;
        for (int stage = 1; stage <= 5; ++stage) programs += concat('"', programpath(stage), "\" && ");
        tmux(concat("-u -f /dev/null new -d -x 80 -y ", rows, " -c '", folder.string(), "' '", programs,
                    "printf Finished || printf Failed; read last'"));
    }
    ~Window() { tmux("kill-server"); }

    // Waits for a screen other than the last one, on which a program has come to rest.
    const Picture& nextscreen() {
        const std::string last = screen_.text();
        for (const auto deadline = std::chrono::steady_clock::now() + 30s;
             std::chrono::steady_clock::now() < deadline;) {
            const std::string before = screen_.text();
            std::this_thread::sleep_for(20ms);
            screen_.rows = linesof(tmux("capture-pane -p"));
            const std::string cursor = tmux("display -p '#{cursor_x} #{cursor_y}'");
            // tmux counts the cursor from zero and row() counts from one: for "12 4" the text from
            // the blank on is read as 4, and the prompt is row 5.
            screen_.prompt = screen_.row(std::stoi(cursor.substr(cursor.find(' '))) + 1);
            // Two equal captures 20 ms apart count as rest, a difference from the last screen
            // shows that the typed answer has taken effect, and a cursor outside column 0 stands
            // behind a prompt.
            if (screen_.text() == before && before != last && !cursor.starts_with("0 ")) return screen_;
        }
        throw Hang("the window stands still:\n" + screen_.text());
    }

    // With -l tmux takes the text literally, not as key names; the carriage return is Enter.
    void type(const std::string& line) { tmux(concat("send-keys -l '", line, "\r'")); }

private:
    std::string tmux(const std::string& arguments) {
        FILE* output = popen(concat("LC_ALL=C.UTF-8 tmux -S '", socket_, "' ", arguments).c_str(), "r");
        std::string text;
        for (int byte = 0; (byte = std::fgetc(output)) != EOF;) text += static_cast<char>(byte);
        pclose(output);
        return text;
    }

    std::string socket_;
    Picture screen_;
};

// What the player answers to a screen that shows this text; the first row that fits counts. Without psionics the dice
// have no say in which menus come.
const std::pair<std::string, std::string> answers[] = {
    {"Press \"Enter\"", ""},
    {"14. Psionics, roll", "14"},
    {"4. No psionics\n\nEnter", "4"},
    {"to accept all...", "0"},
    {"Referee's Name", "Pat"},
    {"2. Non-Player Character", "1"},
    {"Own Name", "Sam"},
    {"14. Choose race and class first", "11"},
    {"scores okay?", "y"},
    {"19. Hobgoblin", "19"},
    {"2.  Female", "2"},
    {"* 3. Fighter", "3"},
    {"Choose alignment", "1"},
    {"Do another?", "n"},
    {"(0-15)", "10"},
    {"1. Standard Fighter", "1"},
    {"<-->", "3"},
    {"1. No Kit", "1"},
    {"current level", "1"},
    {"41. Go to individual", "41"},
    {"3.  Battle Axe", "3"},
    {"44.  War Hammer", "0"},
    {"4. Not interested", "4"},
    {"\"0\"", "0"},
};

// The prompt row is judged first, then the whole screen against the table. A screen that neither
// knows takes the next of the scores, which is removed so that each is given once, and "0" when
// none are left.
std::string answerto(const Picture& screen, std::deque<std::string>& scores) {
    const auto asks = [&](std::string_view words) { return contains(screen.prompt, words); };
    if (asks("Name this character")) return "Zoë";
    if (asks("Title:")) return "Bold";
    if (asks("Y/N")) return asks("Change") || asks("Do you") || asks("another") || asks("NOW") ? "n" : "y";
    for (const auto& [text, answer] : answers) {
        if (contains(screen.text(), text)) return answer;
    }
    if (scores.empty()) return "0";
    std::string score = scores.front();
    scores.pop_front();
    return score;
}

class RealTerminal : public testing::TestWithParam<int> {};

TEST_P(RealTerminal, ACharacterIsPlayedByHandToHerSheet) {
    const ScratchFolder folder;
    Window window(folder.path(), GetParam());
    std::deque<std::string> scores{"16", "14", "15", "10", "11", "12"};
    std::vector<Picture> screens{window.nextscreen()};
    while (screens.back().prompt != "Finished") {
        // The bound of 200 screens ends a run that goes round in circles.
        ASSERT_TRUE(screens.size() < 200 && screens.back().prompt != "Failed") << screens.back().text();
        window.type(answerto(screens.back(), scores));
        screens.push_back(window.nextscreen());
    }

    const auto screenwith = [&](std::string_view text) {
        const auto found = std::ranges::find_if(screens, [&](const Picture& p) { return contains(p.text(), text); });
        return found == screens.end() ? Picture{} : *found;
    };
    EXPECT_EQ(screenwith("Part 3 of 5").at(36, 12), "Part 3 of 5");
    EXPECT_THAT(screenwith("to accept all").row(1), testing::StartsWith(" 1. Late Medieval Campaign"));
    EXPECT_EQ(screenwith("to accept all").row(GetParam()), "Choose a number to change; \"0\" to accept all...");
    EXPECT_THAT(screenwith("19. Hobgoblin").row(1), HasSubstr("║      1. Aarakocra"));
    EXPECT_EQ(screens.back().row(1), "Zoë the Bold now resides in ASC-II file Zoë.txt.");

    const std::string sheet = folder.read("Zoë.txt");
    // The sheet holds code page bytes, with ë as the single byte 0x89, whereas the window shows
    // UTF-8.
    for (const char* line :
         {"NAME:         Zo\x89 the Bold\r\n", "Race:         Hobgoblin\r\n", "Hit points:   11\r\n", "Battle Axe"}) {
        EXPECT_THAT(sheet, HasSubstr(line));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RealTerminal, testing::Values(25, 24));

}  // namespace
}  // namespace stargen::test
