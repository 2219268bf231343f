#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <limits>

#include "core/handoff/files.h"
#include "core/handoff/sheet_template.h"
#include "core/rules/levels.h"
#include "core/screens/edge.h"
#include "tests/chain/chain.h"

namespace stargen::test {
namespace {

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : otherwise;
}

// Whether a file is none of the programs' own.
bool issheet(std::string_view name) {
    return !name.starts_with("kx") && !name.ends_with(".def") && name != templatefilename;
}

// The one file of the folder that is a sheet.
std::string sheetin(const MemoryDisk& disk) {
    std::vector<std::string> sheets;
    for (const auto& [name, text] : disk.files) {
        if (issheet(name)) sheets.push_back(text);
    }
    EXPECT_EQ(sheets.size(), 1U);
    return sheets.empty() ? "" : sheets.front();
}

void checksheet(const std::string& sheet, const Character& c) {
    for (const std::string& line : linesof(sheet)) {
        const bool leftover = markerin(line) || contains(line, placeholdername) ||
                              std::ranges::any_of(line, [](unsigned char code) { return code < ' ' || code == 127; });
        EXPECT_FALSE(leftover) << line;
    }
    EXPECT_GE(c.hitpoints[c.level], 1);
    const std::string level = concat("\nLevel:        ", c.levelclass[c.level], "\r\n");
    const std::string hitpoints = concat("\nHit points:   ", padded(c.hitpoints[c.level]));
    EXPECT_TRUE(contains(sheet, level) && contains(sheet, hitpoints)) << level << hitpoints;
}

// Where each program's screens stand in its dialogue, for the screens that still scroll by a line ended on the last
// row, for about half of the random characters. STARGEN4's summary is the screen on which each character's template is
// stored, put in place for the first of a run and added to for the others, with "Working..." and the closing line
// below it. STARGEN3 shows its summary where its details start, with their first question (the height, or for a Rogue
// Modron the unicorn status) or, where it has none, just before the review; and it shows the summary again for the
// review, below which the naming questions, or the question whether a character made at random is kept, follow line
// after line. They go on over every screen on which the player is asked from the first of them on, one cleared to ask a
// question again among them, up to the answer that turns the character down and brings every question of STARGEN3
// again, or up to the first screen that asks nothing, such as the one that records the character. The dots of answers
// drawn again follow their prompt, each drawn before it is written, and the row that they fill is ended straight after
// a draw.
class Places {
public:
    // Answers the programs run on the rig with the player.
    Places(Rig& rig, std::function<std::string(const Picture&)> player) : rig_(rig) {
        rig.player = [this, player = std::move(player)](const Picture& screen) { return answer(screen, player); };
        rig.console.beforeclear = [this] { noteclear(); };
        rig.disk.onrename = [this, told = std::move(rig.disk.onrename)](std::string_view name) {
            if (told) told(name);
            notestored(name);
        };
        rig.disk.onappend = [this](std::string_view name) { notestored(name); };
    }
    Places(const Places&) = delete;
    Places& operator=(const Places&) = delete;

    void run(int number, Program program) {
        program_ = number;
        reviewing_ = false;
        rig_.run(program);
    }

    // Whether an overrun, the `index`-th noted, is that of a screen that still scrolls. The screens are counted
    // across all the programs, each of which starts on a clear screen.
    bool stillscrolls(const Overrun& overrun, std::size_t index) const {
        if (overrun.row < Console::height || overrun.pastcolumn || overrun.filled != Overrun::Filled::No) return false;
        const int screen = overrun.screen;
        const bool ofstage3 = std::ranges::find(summaries_, screen) != summaries_.end() ||
                              std::ranges::any_of(reviews_, [&](const Review& review) {
                                  return screen == review.screen && index < review.until;
                              });
        const bool ofstage4 = std::ranges::find(templates_, screen) != templates_.end();
        const std::string_view row =
            overrun.row <= std::ssize(overrun.picture) ? std::string_view(overrun.picture[overrun.row - 1]) : "";
        const std::size_t prompt = row.find_last_not_of('.');  // none where the dots go on from the row above
        const bool ofdots = overrun.afterdraw && overrun.column == Console::width && row.ends_with('.') &&
                            (prompt == row.npos || row.substr(0, prompt + 1).ends_with(' '));
        return ofstage3 || ofstage4 || ofdots;
    }

private:
    // A screen of STARGEN3's review on which the player was asked, up to the overrun at which the character is turned
    // down.
    struct Review {
        int screen;
        std::size_t until = std::numeric_limits<std::size_t>::max();
    };

    std::string answer(const Picture& screen, const std::function<std::string(const Picture&)>& player) {
        const bool okay = program_ == 3 && contains(screen.prompt, "Okay? (Y/N, no");
        const bool naming = okay || (program_ == 3 && contains(screen.prompt, "Name this character"));
        const int shown = rig_.console.clears;
        if (naming && !reviewing_) {
            summaries_.push_back(details_.value_or(shown - 1));
            details_.reset();
            reviewing_ = true;
        }
        if (reviewing_ && (reviews_.empty() || reviews_.back().screen != shown)) reviews_.push_back({shown});
        std::string line = player(screen);
        if (okay && (line == "n" || line == "N")) {
            reviews_.back().until = rig_.console.overruns.size();
            reviewing_ = false;
        }
        return line;
    }

    void noteclear() {
        if (program_ != 3) return;
        if (reviewing_ && reviews_.back().screen != rig_.console.clears) reviewing_ = false;  // it asked nothing
        if (details_) return;
        const bool details = std::ranges::any_of(rig_.console.picture(), [](const std::string& row) {
            return contains(row, "Change height? (Y/N) ") || contains(row, "Unicorn status? (Y/N) ");
        });
        if (details) details_ = rig_.console.clears;
    }

    void notestored(std::string_view name) {
        if (program_ == 4 && rig_.disk.identity(name) == templatefilename) templates_.push_back(rig_.console.clears);
    }

    Rig& rig_;
    int program_ = 0;
    std::vector<int> summaries_;  // STARGEN3's screens that show the summary before the details of each round
    std::vector<Review> reviews_;
    bool reviewing_ = false;      // from the first naming question of a round of STARGEN3 to the end of the naming
    std::optional<int> details_;  // the screen of this round of STARGEN3 that asked the first of the details
    std::vector<int> templates_;  // STARGEN4's screens on which a template was stored
};

// The overruns that are at fault. Every screen keeps to its 80 columns, and to 24 rows with the prompt on the 25th.
// Only the sheet runs on: once its file is in place, the lines of its template are echoed one by one until the screen
// is cleared, and wrap where a line of it is longer. The screens that still scroll count with STARGEN_SCREENS=1 only.
std::vector<Overrun> faults(const std::vector<Overrun>& overruns, const Places& places, bool all) {
    std::vector<Overrun> found;
    for (std::size_t index = 0; index < overruns.size(); ++index) {
        const Overrun& overrun = overruns[index];
        if (!overrun.ofsheet && (all || !places.stillscrolls(overrun, index))) found.push_back(overrun);
    }
    return found;
}

void checkscreens(const std::vector<Overrun>& overruns, const Places& places) {
    for (const Overrun& overrun : faults(overruns, places, setting("STARGEN_SCREENS", 0) != 0)) {
        using enum Overrun::Filled;
        const char* edge = overrun.filled == ThenLineEnd ? "a line end after a filled row"
                           : overrun.pastcolumn          ? "past the last column"
                                                         : "below the last row";
        ADD_FAILURE() << edge << " at row " << overrun.row << ", column " << overrun.column << ": \"" << overrun.text
                      << "\" on the screen that begins \"" << overrun.firstrow << '"';
    }
}

// What the screen check notes, on screens made to order: a row filled to the last column is at fault only when a line
// end follows it where the cursor was left, which leaves a row empty.
TEST(ScreenCheck, NotesWhatRunsPastAnEdge) {
    using enum Overrun::Filled;
    const std::string ten = "0123456789";
    struct Case {
        const char* what;
        std::function<void(Rig&)> show;
        std::vector<std::pair<std::string, Overrun::Filled>> noted;
    };
    const Case cases[] = {
        {"past the last column", [&](Rig& rig) { rig.ask.writeat(75, 3, ten); }, {{ten, No}}},
        {"a line end on the bottom row", [](Rig& rig) { rig.ask.writeat(1, 25, "Z"), rig.ask.line(); }, {{"Z", No}}},
        {"a blank bottom row", [](Rig& rig) { rig.ask.moveto(1, 25), rig.ask.line(); }, {{"", No}}},
        {"the bottom row filled", [&](Rig& rig) { rig.ask.writeat(71, 25, ten); }, {{ten, No}}},
        {"text after a filled row", [&](Rig& rig) { rig.ask.writeat(71, 3, ten), rig.ask.write("Z"); }, {}},
        {"a line end after a filled row",
         [&](Rig& rig) { rig.ask.moveto(71, 3), rig.ask.line(ten); },
         {{ten, ThenLineEnd}}},
        {"a move after a filled row", [&](Rig& rig) { rig.ask.writeat(71, 3, ten), rig.ask.writeat(1, 4, "Z"); }, {}},
        {"a move below after a filled row",
         [&](Rig& rig) { rig.ask.writeat(71, 3, ten), movebelow(rig.ask, 4), rig.ask.line(); },
         {}},
        {"a clear after a filled row",
         [&](Rig& rig) { rig.ask.writeat(71, 3, ten), rig.ask.clear(), rig.ask.line("Z"); },
         {}},
        {"an answer after a filled row",
         [&](Rig& rig) { rig.ask.writeat(71, 3, ten), rig.ask.readline(), rig.ask.line("Z"); },
         {}},
        {"a row that ends short of the last column",
         [&](Rig& rig) { rig.ask.writeat(69, 3, ten), rig.ask.line("Z"); },
         {}},
        // The answer ends its line, and at a prompt on the bottom row scrolls the screen; only a clear before the
        // screen is shown again hides that.
        {"a screen shown after an answer on the bottom row",
         [](Rig& rig) {
             rig.ask.writeat(1, 25, "Okay? "), rig.ask.readline(), rig.ask.write("Z"), rig.ask.waitforkey();
         },
         {{"Okay? Y", No}}},
        {"a clear after an answer on the bottom row",
         [](Rig& rig) {
             rig.ask.writeat(1, 25, "Okay? "), rig.ask.readline(), rig.ask.write("Z"), rig.ask.clear();
             rig.ask.waitforkey();
         },
         {}},
        {"a long answer",
         [&](Rig& rig) { rig.typed = {ten + ten}, rig.ask.writeat(70, 24, "Name: "), rig.ask.readline(); },
         {}},
    };
    for (const auto& [what, show, noted] : cases) {
        Rig rig{"Y"};
        show(rig);
        std::vector<std::pair<std::string, Overrun::Filled>> overruns;
        for (const Overrun& overrun : rig.console.overruns) overruns.emplace_back(overrun.text, overrun.filled);
        EXPECT_EQ(overruns, noted) << what;
    }
}

// A clear screen of rows of one text, each ended: the 25th scrolls the first away.
void page(Screen& screen, std::string_view text, int rows = Console::height) {
    screen.clear();
    for (int k = 0; k < rows; ++k) screen.line(text);
}

// STARGEN3's summary that asks the first of the details, and a screen of another phase before the review.
void detailsapart(Machine& m, std::string_view question) {
    page(m.ask, "summary");
    m.ask.writeat(1, 20, question);
    page(m.ask, "between");
    page(m.ask, "review", 24);
    m.ask.write("Name this character: ");
    m.ask.readline();
}

// The screens that still scroll are known by their program and where they stand in its dialogue, whatever they show;
// any other screen that ends a line on the last row is at fault, and so is text past the last column or a line end
// after a filled row on any screen. The screens are made to order and run as the program that they stand for.
TEST(ScreenCheck, KnowsTheScreensThatStillScrollByTheirPlace) {
    const auto summary = [](Machine& m) {
        page(m.ask, "summary");
        replacefile(m.disk, templatefilename, "");
        m.ask.line("closing");
    };
    struct Case {
        const char* what;
        int program;
        Program show;
        std::vector<std::string> faults;
        std::deque<int> draws = {};
    };
    // A random answer refused and 73 more drawn again before the one accepted: a dot each after the prompt "Pick: ",
    // which fill the row up to the last column, so that the dot of the one accepted starts the next.
    const std::string dots = "Pick: " + std::string(Console::width - 7, '.');
    std::deque<int> redrawn(Console::width - 6, 0);
    redrawn.push_back(1);
    const Case cases[] = {
        {"STARGEN4's summary, on which the template is put in place", 4, summary, {}},
        {"the same screen in another program", 2, summary, {"summary", "closing"}},
        {"STARGEN4's summary of each character of a run, its template put in place and then added to",
         4,
         [](Machine& m) {
             page(m.ask, "summary");
             replacefile(m.disk, templatefilename, "");
             page(m.ask, "next");
             appendfile(m.disk, templatefilename, "");
             m.ask.line("closing");
         },
         {}},
        {"a screen of STARGEN4 before the summary",
         4,
         [](Machine& m) {
             page(m.ask, "name");
             page(m.ask, "summary", 24);
             replacefile(m.disk, templatefilename, "");
         },
         {"name"}},
        {"STARGEN4's summary past an edge",
         4,
         [](Machine& m) {
             page(m.ask, "summary");
             m.ask.writeat(75, 3, "0123456789");
             m.ask.moveto(71, 4), m.ask.line("0123456789");
             replacefile(m.disk, templatefilename, "");
         },
         {"0123456789", "0123456789"}},
        {"STARGEN3's summary where the details start, and its review until the character is turned down",
         3,
         [](Machine& m) {
             page(m.ask, "phase");
             page(m.ask, "summary");
             m.ask.writeat(1, 20, "Change height? (Y/N) ");
             page(m.ask, "review");
             m.ask.write("Okay? (Y/N, no \"?\") ");
             m.ask.readline();
             page(m.ask, "again");
         },
         {"phase", "again"}},
        {"STARGEN3's summary where the details ask nothing, just before the review",
         3,
         [](Machine& m) {
             page(m.ask, "phase");
             page(m.ask, "summary");
             page(m.ask, "review", 24);
             m.ask.write("Name this character: ");
             m.ask.readline();
             m.ask.line("named");
         },
         {"phase"}},
        {"STARGEN3's summary that asks the height, a screen before the review",
         3,
         [](Machine& m) { detailsapart(m, "Change height? (Y/N) "); },
         {"between"}},
        {"STARGEN3's summary that asks the unicorn status, a screen before the review",
         3,
         [](Machine& m) { detailsapart(m, "Unicorn status? (Y/N) "); },
         {"between"}},
        {"the naming questions on a screen cleared to ask again, and a screen of STARGEN3 after the character is named",
         3,
         [](Machine& m) {
             page(m.ask, "summary", 24);
             page(m.ask, "review", 24);
             m.ask.write("Name this character: ");
             m.ask.readline();
             page(m.ask, "title", 24);
             m.ask.write("Title: ");
             m.ask.readline();
             m.ask.line("traits");
             m.ask.clear();
             m.ask.write("Recording...");
             m.ask.moveto(1, Console::height), m.ask.line("closing");
         },
         {"closing"}},
        {"the dots of answers drawn again that fill the last row",
         1,
         [](Machine& m) {
             m.ask.autoall = true;
             const Question question{.low = 1,
                                     .high = 2,
                                     .accepts = [](int answer) { return answer == 2; },
                                     .drawagain = DrawAgain::Always};
             m.ask.choose(question, [&m] { m.ask.writeat(1, Console::height, "Pick: "); });
         },
         {},
         redrawn},
        {"the same row of dots where no answer was drawn",
         1,
         [](Machine& m) {
             m.ask.writeat(1, Console::height, "Pick: ");
             for (int column = 7; column < Console::width; ++column) m.ask.write('.');
             m.ask.line();
         },
         {dots}},
    };
    for (const auto& [what, program, show, expected, draws] : cases) {
        Rig rig;
        rig.dice.loaded = draws;
        Places places(rig, [](const Picture& screen) { return contains(screen.prompt, "Okay?") ? "N" : "Al"; });
        places.run(program, show);
        std::vector<std::string> found;
        for (const Overrun& overrun : faults(rig.console.overruns, places, false)) found.push_back(overrun.text);
        EXPECT_EQ(found, expected) << what;
    }
}

// The sheet may run on from the moment it is echoed, and only until the screen is cleared.
TEST(ScreenCheck, ExcusesOnlyTheEchoedSheet) {
    Rig rig;
    rig.ask.moveto(1, 25);
    rig.ask.line();
    rig.console.echoingsheet = true;
    rig.ask.line(std::string(90, '-'));
    rig.ask.line();
    rig.ask.clear();
    rig.ask.writeat(75, 3, "0123456789");
    std::vector<bool> ofsheet;
    for (const Overrun& overrun : rig.console.overruns) ofsheet.push_back(overrun.ofsheet);
    EXPECT_EQ(ofsheet, (std::vector{false, true, true, true, false}));
}

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_set_death_callback(void (*callback)());
#endif

// A character that crashes the test, or plays for longer than a minute without showing a screen or drawing a die, is
// not caught by the rig: on the way out the process names the seed it was playing.
class SeedWitness {
public:
    explicit SeedWitness(int seed) {
        static const bool installed = install();
        (void)installed;
        playing = seed;
        alarm(60);
    }
    ~SeedWitness() { alarm(0); }
    SeedWitness(const SeedWitness&) = delete;
    SeedWitness& operator=(const SeedWitness&) = delete;

private:
    static bool install() {
        // The sanitizers report a fault themselves; only their last word is ours.
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(tell);
        for (const int signal : {SIGABRT, SIGALRM}) std::signal(signal, onsignal);
#else
        for (const int signal : {SIGABRT, SIGALRM, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, onsignal);
#endif
        return true;
    }

    // Only calls that are safe in a signal handler.
    static void tell() {
        constexpr std::string_view lead = "\nplaying seed ";
        std::array<char, 32> text{};
        std::size_t size = lead.copy(text.data(), lead.size());
        std::array<char, 12> digits{};
        std::size_t count = 0;
        long value = playing;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (count > 0) text[size++] = digits[--count];
        text[size++] = '\n';
        (void)!write(STDERR_FILENO, text.data(), size);
    }
    static void onsignal(int signal) {
        tell();
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }

    static inline volatile std::sig_atomic_t playing = 0;
};

// The seed decides the campaign, the player's style and every draw.
std::optional<Character> play(int seed, const std::vector<std::string>& favourites = {}) {
    SCOPED_TRACE(concat("seed ", seed));
    const SeedWitness witness(seed);
    Rig rig(seed);
    drawcampaign(rig.disk, rig.dice);
    Player player(static_cast<Style>(seed % 3), ~seed);
    player.favourites = favourites;
    rig.disk.onrename = [&](std::string_view name) {
        if (issheet(rig.disk.identity(name))) rig.console.echoingsheet = true;
    };
    Places places(rig, [&player](const Picture& screen) { return player(screen); });
    try {
        for (int n = 1; n <= 5; ++n) places.run(n, programs[n]);
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what() << "\n" << rig.screen().text();
        return std::nullopt;
    }
    const std::vector<Character> finished = rig.load(firstset);
    EXPECT_EQ(finished.size(), 1U);
    checksheet(sheetin(rig.disk), finished.at(0));
    checkscreens(rig.console.overruns, places);
    return finished.at(0);
}

constexpr int shards = 8;

class RandomCharacters : public testing::TestWithParam<int> {};

// STARGEN_CHARACTERS sets how many there are in all, and STARGEN_SEED the first seed. STARGEN_SCREENS=1 also checks
// the screens that still scroll.
TEST_P(RandomCharacters, AllGetTheirSheets) {
    const int first = setting("STARGEN_SEED", 0);
    const int count = setting("STARGEN_CHARACTERS", RANDOMCHARACTERS);
    for (int n = GetParam(); n < count; n += shards) play(first + n);
}

// Characters whose screens once ran past an edge: at the fighting styles, the question after answers drawn again.
TEST(RandomCharacters, KeepToTheScreenWhereTheyOnceRanPast) {
    for (const int seed : {1'001'790}) play(seed);
}

// A run of any length seldom meets these, so a player goes looking for them.
TEST(RareCharacters, GetTheirSheets) {
    const std::pair<std::vector<std::string>, Condition> quests[] = {
        {{"Human", "Chronomancer", "Standard Chronomancer"}, WHEN(c.chronokind == chronocode::StandardChronomancer)},
        {{"Human", "Temporal Champion", "Chronomancer"}, WHEN(c.chronokind == chronocode::TemporalChampion)},
        {{"Human", "Temporal Raider", "Chronomancer"}, WHEN(c.chronokind == chronocode::TemporalRaider)},
        {{"Human", "Chronomancer Priest", "Chronomancer"}, WHEN(c.chronokind == chronocode::ChronomancerPriest)},
        {{"Human", "Monk"}, WHEN(c.ismonk)},
        {{"Human", "Paladin"}, WHEN(hasphase(c, {classcode::Paladin}))},
    };
    const int wanted = setting("STARGEN_RARE", 1);
    for (const auto& [favourites, isquarry] : quests) {
        int found = 0;
        for (int seed = 1; found < wanted && seed < 1500 * wanted; seed += 3) {
            const auto c = play(seed, favourites);
            if (c && isquarry(*c)) ++found;
        }
        EXPECT_EQ(found, wanted) << favourites[1];
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomCharacters, testing::Range(0, shards));

}  // namespace
}  // namespace stargen::test
