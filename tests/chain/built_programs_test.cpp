#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

#include "tests/support/player.h"
#include "tests/support/process.h"

namespace stargen::test {
namespace {

using testing::StartsWith;

// Runs a program that can make no file longer than a few bytes.
Outcome withfilesizelimit(const std::function<Outcome()>& run) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit full = before;
    full.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &full);
    const Outcome outcome = run();
    setrlimit(RLIMIT_FSIZE, &before);
    return outcome;
}

// Lets a running program open no further file, as though it held as many as it may.
void useupfiles(pid_t program) {
    int lowestfree = 0;
    while (std::filesystem::is_symlink(concat("/proc/", program, "/fd/", lowestfree))) ++lowestfree;
    const rlimit limit{static_cast<rlim_t>(lowestfree), static_cast<rlim_t>(lowestfree)};
    ASSERT_EQ(prlimit(program, RLIMIT_NOFILE, &limit, nullptr), 0);
}

// While it lives, the programs that are started run as a user who is denied what a file's mode denies: the user that
// runs the tests, or, for root, one with no rights of its own where the system has one and that user can run the
// program in the folder. Root keeps the saved id, to be root again after.
class Unprivileged {
public:
    // The folder is to be reached with the access named so.
    Unprivileged(int stage, const std::filesystem::path& folder, int folderaccess) {
        if (geteuid() != 0) return;
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr || setresuid(nobody->pw_uid, nobody->pw_uid, 0) != 0) {
            skipped_ = "Run as root, with no user to whom a want of permission could be shown.";
            return;
        }
        const std::pair<std::string, int> reached[] = {{programpath(stage), X_OK}, {folder.string(), folderaccess}};
        for (const auto& [path, access] : reached) {
            if (::access(path.c_str(), access) == 0) continue;
            skipped_ =
                concat("Run as root, and the user without rights cannot reach ", path, ": ", std::strerror(errno), '.');
            switchback();
            return;
        }
        dropped_ = true;
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;
    ~Unprivileged() {
        if (dropped_) switchback();
    }

    // Why the program cannot be run so; none where it can.
    const std::optional<std::string>& skipped() const { return skipped_; }

private:
    static void switchback() {
        if (setresuid(0, 0, 0) != 0) std::abort();
    }

    bool dropped_ = false;
    std::optional<std::string> skipped_;
};

// Kills a started program that has not ended in time, as one that waits for ever would not. It holds the process
// itself where the system allows, not only its number, which the system may give again once the program has ended.
class Deadline {
public:
    Deadline(pid_t program, std::chrono::seconds time)
        : process_(static_cast<int>(syscall(SYS_pidfd_open, program, 0))), watchdog_([this, program, time] {
              std::unique_lock lock(ending_);
              if (ended_.wait_for(lock, time, [this] { return done_; })) return;
              if (process_ < 0)
                  kill(program, SIGKILL);
              else
                  syscall(SYS_pidfd_send_signal, process_, SIGKILL, nullptr, 0);
          }) {}
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    // Once the program has ended.
    ~Deadline() {
        {
            const std::lock_guard lock(ending_);
            done_ = true;
        }
        ended_.notify_one();
        watchdog_.join();
        if (process_ >= 0) close(process_);
    }

private:
    std::mutex ending_;
    std::condition_variable ended_;
    bool done_ = false;
    const int process_;     // the program's process, or below 0 where the system cannot hold it so
    std::thread watchdog_;  // last, for it uses the rest
};

class BuiltPrograms : public testing::Test {
protected:
    void runstages(int first, int last) {
        for (int stage = first; stage <= last; ++stage) {
            const Outcome outcome = runbuilt(stage, folder.path(), std::ref(player));
            ASSERT_EQ(outcome.status, 0) << "STARGEN" << stage << ": " << outcome.errors;
        }
    }

    // Runs STARGEN5 with the printer named so, answering yes to every question unless told otherwise; gives all that
    // the screen showed.
    std::string printingto(const char* printer, const std::function<std::string(const Picture&)>& answer = nullptr) {
        setenv("STARGEN_PRINTER", printer, 1);
        std::string shown;
        const Outcome outcome = runbuilt(5, folder.path(), [&](const Picture& screen) {
            shown += screen.text();
            return answer ? answer(screen) : "y";
        });
        unsetenv("STARGEN_PRINTER");
        EXPECT_EQ(outcome.status, 0) << printer;
        return shown;
    }

    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            contents[entry.path().filename()] = folder.read(entry.path().filename());
        }
        return contents;
    }

    ScratchFolder folder;
    Player player{Style::AtRandom, 1};
};

TEST_F(BuiltPrograms, EveryNameGetsOneSheetInTheCurrentFolder) {
    const std::pair<std::string, std::string> sheets[] = {
        {"../x", ".._x.txt"},
        {"/", "_.txt"},
        {"%s", "%s.txt"},
        {"./END CHARACTER SHEET", "._END_CH.txt"},
        {std::string(200, 'w'), "wwwwwwww.txt"},
        {"Zoë", "Zoë.txt"},
    };
    player = Player(Style::AtRandom, 1, static_cast<int>(std::size(sheets)));
    for (const auto& [name, file] : sheets) player.names.push_back(name);
    runstages(1, 5);

    auto found = files();
    EXPECT_EQ(found.size(), std::size(sheets) + 2 * 7 + 2) << "with both sets, the settings and the template";
    for (const auto& [name, file] : sheets) {
        const std::vector<std::string> lines = linesof(found[file]);
        EXPECT_THAT(lines, testing::Contains(StartsWith("NAME:         " + fromutf8(name).substr(0, 40))));
        EXPECT_EQ(std::ranges::count(lines, "                    HAPPY ADVENTURING!"), 1) << file;
    }
}

TEST_F(BuiltPrograms, AProgramRunTooEarlyOrWithoutInputFailsAndChangesNothing) {
    runstages(1, 1);
    const auto before = files();
    const std::tuple<int, int, std::string> cases[] = {
        {1, 100, "the keyboard"}, {3, 2, "kxlongin.d2"}, {4, 100, "the keyboard"}, {5, 2, "CHARACT.TEM"}};
    for (const auto& [stage, status, place] : cases) {
        const Outcome outcome = runbuilt(stage, folder.path(), nullptr);
        EXPECT_EQ(outcome.status, status);
        EXPECT_THAT(outcome.errors, StartsWith(concat("Runtime error ", status, " at ", place, '\n')));
        EXPECT_EQ(files(), before) << "STARGEN" << stage;
    }
}

// Only a name that leads to no file is a missing one, and a folder opens but cannot be read. Nobody can follow a link
// that leads to itself.
TEST_F(BuiltPrograms, AFileThatIsThereButCannotBeReadIsNotMissing) {
    player.names = {"Al"};
    runstages(1, 4);
    // Open to a user without rights of its own, who would otherwise be denied the folder.
    using std::filesystem::perms;
    std::filesystem::permissions(folder.path(),
                                 perms::group_read | perms::group_exec | perms::others_read | perms::others_exec,
                                 std::filesystem::perm_options::add);
    std::optional<std::string> skipped;
    enum class Damage { NoPermission, Folder, LinkToItself, LinkToNothing };
    const std::tuple<Damage, int, std::string> damages[] = {
        {Damage::NoPermission, 5, "The file cannot be read: Permission denied."},
        {Damage::Folder, 5, "The file cannot be read: Is a directory."},
        {Damage::LinkToItself, 5, "The file cannot be read: Too many levels of symbolic links."},
        {Damage::LinkToNothing, 2, "The file is missing. Run the five programs in their order."},
    };
    const std::tuple<int, std::string, bool> uses[] = {{1, "stargen.def", false}, {2, "kxlongin.d1", true},
                                                       {3, "kxbyte.d2", true},    {4, "kxreal.d1", true},
                                                       {5, "kxtext.d1", true},    {5, "CHARACT.TEM", true}};
    for (const auto& [stage, file, needed] : uses) {
        const auto path = folder.path() / file;
        const std::string contents = folder.read(file);
        for (const auto& [damage, status, words] : damages) {
            if (status == 2 && !needed) continue;
            if (damage == Damage::NoPermission) {
                std::filesystem::permissions(path, std::filesystem::perms::none);
            } else if (damage == Damage::Folder) {
                std::filesystem::remove(path);
                std::filesystem::create_directory(path);
            } else {
                std::filesystem::remove(path);
                std::filesystem::create_symlink(damage == Damage::LinkToItself ? file : "gone", path);
            }
            const auto before = files();
            std::optional<Unprivileged> user;
            if (damage == Damage::NoPermission) user.emplace(stage, folder.path(), R_OK | X_OK);
            if (user && user->skipped()) {
                skipped = *user->skipped();
            } else {
                const Outcome outcome = runbuilt(stage, folder.path(), std::ref(player));
                EXPECT_EQ(outcome.status, status) << file;
                EXPECT_EQ(outcome.errors, concat("Runtime error ", status, " at ", file, '\n', words, '\n'));
            }
            user.reset();
            EXPECT_EQ(files(), before) << file;
            std::filesystem::remove(path);
            std::ofstream(path, std::ios::binary) << contents;
        }
    }
    runstages(5, 5);
    if (skipped) GTEST_SKIP() << "A file that its mode denies was not tried. " << *skipped;
}

// A named pipe that nobody writes to reads as an empty file: the program does not wait for a writer.
TEST_F(BuiltPrograms, APipeInPlaceOfAFileThatIsReadIsAnEmptyFile) {
    player.names = {"Al"};
    runstages(1, 4);
    const std::tuple<int, std::string, int, std::string> cases[] = {
        {2, "kxlongin.d1", 100, "The file ends too early."},
        {1, "stargen.def", 100, "The file ends too early."},
        {5, "CHARACT.TEM", 201, "It was not written for these characters, or not to its end. Run STARGEN4.EXE again."},
    };
    for (const auto& [stage, file, status, words] : cases) {
        const auto path = folder.path() / file;
        const std::string contents = folder.read(file);
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        std::optional<Deadline> deadline;
        const Outcome outcome = runbuilt(stage, folder.path(), std::ref(player),
                                         [&](pid_t started) { deadline.emplace(started, std::chrono::seconds(10)); });
        deadline.reset();
        EXPECT_EQ(outcome.status, status) << file;
        EXPECT_EQ(outcome.errors, concat("Runtime error ", status, " at ", file, '\n', words, '\n'));
        EXPECT_TRUE(std::filesystem::is_fifo(path)) << file;
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << contents;
    }
}

// A file that has outgrown what the program may write is no full disk.
TEST_F(BuiltPrograms, AFileTooLargeIsError101WithTheSystemsReason) {
    player.names = {"Al"};
    runstages(1, 3);
    auto before = files();
    Outcome outcome = withfilesizelimit([&] { return runbuilt(4, folder.path(), std::ref(player)); });
    EXPECT_EQ(outcome.status, 101);
    EXPECT_EQ(outcome.errors, "Runtime error 101 at CHARACT.TEM\nThe file could not be written: File too large.\n");
    EXPECT_EQ(files(), before);

    runstages(4, 4);
    std::ofstream(folder.path() / "Al.txt") << "earlier";
    before = files();
    outcome = withfilesizelimit([&] { return runbuilt(5, folder.path(), std::ref(player)); });
    EXPECT_EQ(outcome.status, 101);
    EXPECT_EQ(outcome.errors, "Runtime error 101 at Al.txt\nThe file could not be written: File too large.\n");
    EXPECT_EQ(files(), before);
}

TEST_F(BuiltPrograms, AFailedWriteSaysWhy) {
    player.names = {"Al"};
    runstages(1, 3);
    std::filesystem::create_directory(folder.path() / "CHARACT.TEM");
    const auto before = files();
    const Outcome outcome = runbuilt(4, folder.path(), std::ref(player));
    EXPECT_EQ(outcome.status, 101);
    EXPECT_EQ(outcome.errors, "Runtime error 101 at CHARACT.TEM\nThe file could not be written: Is a directory.\n");
    EXPECT_EQ(files(), before);
}

// Where no file can be opened at all, no other name for the sheet would do: the program stops with the reason.
TEST_F(BuiltPrograms, ASheetsNameIsNotAskedAgainWhereNoNameCanHelp) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "The sanitizers' run-time library needs files of its own to report on a program that has none left.";
#endif
    player.names = {"Al"};
    runstages(1, 4);
    const auto before = files();
    pid_t program = 0;
    int names = 0;
    const auto useup = [&](const Picture& screen) {
        if (contains(screen.prompt, "okay for Al's sheet") || contains(screen.prompt, "Type in your file name")) {
            if (++names == 1) {
                useupfiles(program);
            } else {
                kill(program, SIGKILL);
            }
        }
        return player(screen);
    };
    const Outcome outcome = runbuilt(5, folder.path(), useup, [&](pid_t started) { program = started; });
    EXPECT_EQ(outcome.status, 101);
    EXPECT_EQ(outcome.errors, "Runtime error 101 at Al.txt\nThe file could not be written: Too many open files.\n");
    EXPECT_EQ(names, 1);
    EXPECT_EQ(files(), before);
}

// A sheet's name is asked again where another may do: a folder stands in its place, the folder that it names forbids
// it or is not there, it names the folder itself, or every name for its draft is held. What stood there stays as it
// was.
TEST_F(BuiltPrograms, ASheetsNameIsAskedAgainWhereAnotherMayDo) {
    player.names = {"Al"};
    runstages(1, 4);
    using std::filesystem::perms;
    std::filesystem::permissions(folder.path(), perms::all);
    const struct {
        std::vector<std::string> folders;  // that nobody may write in
        std::string typed;                 // instead of the name offered
        std::string refusal;
    } cases[] = {
        {{"Al.txt"}, "", "Al.txt cannot be created: Is a directory.  Choose another name."},
        {{"Al.txt.new", "Al.txt.new1", "Al.txt.new99"},
         "",
         "Al.txt cannot be created: no name for its draft is free beside it, from"},
        {{}, ".", ". cannot be created: Device or resource busy.  Choose another name."},
        {{}, "nodir/x.txt", "nodir/x.txt cannot be created: No such file or directory.  Choose another name."},
        {{"locked"}, "locked/x.txt", "locked/x.txt cannot be created: Permission denied.  Choose another name."},
    };
    const auto baseline = files();
    std::optional<std::string> skipped;
    for (const auto& [folders, typed, refusal] : cases) {
        for (const std::string& name : folders) {
            std::filesystem::create_directory(folder.path() / name);
            std::filesystem::permissions(folder.path() / name, perms::owner_read | perms::owner_exec |
                                                                   perms::group_read | perms::group_exec |
                                                                   perms::others_read | perms::others_exec);
        }
        for (int i = 2; folders.size() > 1 && i < 99; ++i) std::ofstream(folder.path() / concat("Al.txt.new", i));
        const auto before = files();
        std::optional<Unprivileged> user;
        if (contains(refusal, "Permission denied")) user.emplace(5, folder.path(), R_OK | W_OK | X_OK);
        if (user && user->skipped()) {
            skipped = *user->skipped();
        } else {
            player = Player(Style::AtRandom, 1);
            bool typedyet = typed.empty();
            std::string shown;
            const Outcome outcome = runbuilt(5, folder.path(), [&](const Picture& screen) -> std::string {
                shown += screen.text();
                if (contains(screen.prompt, "'s sheet?") && !typed.empty()) return "n";
                if (contains(screen.prompt, "Type in your file name") && !std::exchange(typedyet, true)) return typed;
                return player(screen);
            });
            EXPECT_EQ(outcome.status, 0) << outcome.errors;
            EXPECT_THAT(shown, HasSubstr(refusal + '\n')) << typed;
            auto after = files();
            EXPECT_EQ(std::ranges::count(linesof(after["sheet1.txt"]), "                    HAPPY ADVENTURING!"), 1);
            after.erase("sheet1.txt");
            EXPECT_EQ(after, before) << typed;
        }
        user.reset();
        for (const auto& [name, bytes] : files()) {
            if (!baseline.contains(name)) std::filesystem::remove_all(folder.path() / name);
        }
    }
    if (skipped) GTEST_SKIP() << "A folder that forbids the sheet was not tried. " << *skipped;
}

// Whatever stands where the sheet would be drafted is not the run's own, and stays as it was.
TEST_F(BuiltPrograms, ASheetIsDraftedUnderANameThatNoFileHeld) {
    player.names = {"Tom"};
    runstages(1, 4);
    const auto draft = folder.path() / "Tom.txt.new";
    for (const auto permissions : {std::filesystem::perms::owner_all, std::filesystem::perms::owner_read}) {
        std::ofstream(draft) << "not a sheet";
        std::filesystem::permissions(draft, permissions);
        runstages(5, 5);
        EXPECT_EQ(folder.read("Tom.txt.new"), "not a sheet");
        EXPECT_EQ(std::filesystem::status(draft).permissions(), permissions);
        EXPECT_EQ(std::ranges::count(linesof(folder.read("Tom.txt")), "                    HAPPY ADVENTURING!"), 1);
        EXPECT_EQ(files().size(), 2 * 7 + 2 + 2U);
        std::filesystem::remove(draft);
    }
    std::filesystem::create_symlink("/dev/full", draft);
    runstages(5, 5);
    EXPECT_TRUE(std::filesystem::is_symlink(draft));
    EXPECT_EQ(std::ranges::count(linesof(folder.read("Tom.txt")), "                    HAPPY ADVENTURING!"), 1);
}

TEST_F(BuiltPrograms, AFullDiskTakesTheUnfinishedCharacterOutOfEveryFileOfTheSet) {
    player = Player(Style::AtRandom, 1, 2);
    // Once the first character is saved, its reals are lost to a full disk, which the second meets after five files.
    const auto reals = folder.path() / "kxreal.d1";
    const Outcome outcome = runbuilt(1, folder.path(), [&](const Picture& screen) {
        if (std::filesystem::is_regular_file(reals)) {
            std::filesystem::remove(reals);
            std::filesystem::create_symlink("/dev/full", reals);
        }
        return player(screen);
    });
    EXPECT_EQ(outcome.status, 101);
    // The device that took the place of the reals keeps nothing that would have to be cut back.
    EXPECT_EQ(outcome.errors, "Runtime error 101 at kxreal.d1\nThe file could not be written. The disk may be full.\n");

    EXPECT_EQ(linesof(folder.read("kxtext.d1")).size(), 354U);
    const std::pair<std::string, std::size_t> sizes[] = {
        {"kxintege.d1", 764}, {"kxboolea.d1", 1833}, {"kxbyte.d1", 969}, {"kxshorti.d1", 592}, {"kxlongin.d1", 480}};
    for (const auto& [name, size] : sizes) EXPECT_EQ(folder.read(name).size(), size) << name;
}

// The lines at the head of a template that say who its character is and that a remade set rolls again.
std::vector<std::string> rolledlines(const std::string& templatetext) {
    constexpr std::string_view labels[] = {
        "NAME:",         "Race:",         "Class:",  "Level:",    "Hit points:", "Strength:", "Dexterity:",
        "Constitution:", "Intelligence:", "Wisdom:", "Charisma:", "Age:",        "Height:",   "Weight:"};
    std::vector<std::string> lines;
    for (const std::string& line : linesof(templatetext)) {
        if (std::ranges::any_of(labels, [&](std::string_view label) { return line.starts_with(label); }))
            lines.push_back(line);
        if (line.starts_with("Weight:")) break;
    }
    return lines;
}

// Another set under the same name and title, or the set that STARGEN3 made again, holds other rolls than those that
// the template was written from, whatever the times of the files: a set restored with its times kept may be the older,
// and a disk may keep whole seconds only. A STARGEN4 that stopped before it wrote a template of its own leaves it so.
// A remake whose rolls all come out as before is the same character to STARGEN5, and is made again.
TEST_F(BuiltPrograms, ATemplateOfOtherRollsIsRefusedWhateverItsTime) {
    for (const int firstremade : {1, 3}) {
        for (const auto& [name, bytes] : files()) std::filesystem::remove(folder.path() / name);
        player = Player(Style::AtRandom, 1);
        player.names = {"Al"};
        player.title = "Bold";
        runstages(1, 5);
        const std::vector<std::string> written = rolledlines(folder.read("CHARACT.TEM"));
        ASSERT_EQ(written.at(0), "NAME:         Al the Bold");
        for (int remakes = 1;; ++remakes) {
            ASSERT_LE(remakes, 10) << "from STARGEN" << firstremade << ", the rolls came out as before every time";
            player = Player(Style::AtRandom, 1 + remakes);
            player.names = {"Al"};
            player.title = "Bold";
            runstages(firstremade, 3);
            ScratchFolder copy;
            for (const auto& [name, bytes] : files())
                std::filesystem::copy_file(folder.path() / name, copy.path() / name);
            ASSERT_EQ(runbuilt(4, copy.path(), std::ref(player)).status, 0);
            const std::vector<std::string> remade = rolledlines(copy.read("CHARACT.TEM"));
            ASSERT_EQ(remade.at(0), written.at(0)) << "the NAME lines";
            if (remade != written) break;
        }
        const auto time = std::filesystem::last_write_time(folder.path() / "CHARACT.TEM");
        for (const auto& [name, bytes] : files()) std::filesystem::last_write_time(folder.path() / name, time);
        const auto before = files();
        for (const bool stage4stopped : {false, true}) {
            if (stage4stopped) {
                EXPECT_EQ(runbuilt(4, folder.path(), nullptr).status, 100);
            }
            const Outcome outcome = runbuilt(5, folder.path(), std::ref(player));
            EXPECT_EQ(outcome.status, 201) << "from STARGEN" << firstremade;
            EXPECT_EQ(outcome.errors,
                      "Runtime error 201 at CHARACT.TEM\n"
                      "It was not written for these characters, or not to its end. Run STARGEN4.EXE again.\n");
            EXPECT_EQ(files(), before);
        }
        runstages(4, 5);
        runstages(5, 5);
    }
}

// A plain copy of a finished folder copies the template first, a moment before its set.
TEST_F(BuiltPrograms, AFolderCopiedFileByFileStillGivesItsSheets) {
    player.names = {"Al"};
    runstages(1, 4);
    ScratchFolder copy;
    const auto names = files();
    const auto time = std::filesystem::last_write_time(folder.path() / "kxtext.d1");
    for (const auto& [name, bytes] : names) {
        std::filesystem::copy_file(folder.path() / name, copy.path() / name);
        std::filesystem::last_write_time(copy.path() / name,
                                         time + std::chrono::seconds(name == "CHARACT.TEM" ? 0 : 1));
    }
    const Outcome outcome = runbuilt(5, copy.path(), std::ref(player));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(std::ranges::count(linesof(copy.read("Al.txt")), "                    HAPPY ADVENTURING!"), 1);
}

// The template must be whole, with nothing after it, and what it says of the character must stand in it as STARGEN4
// wrote it; an editor may strip the blanks that end its lines.
TEST_F(BuiltPrograms, ATemplateThatStage4DidNotWriteSoIsRefused) {
    player.names = {"Al"};
    runstages(1, 4);
    const std::string made = folder.read("CHARACT.TEM");
    const std::string end = "./END CHARACTER SHEET\r\n";
    const std::size_t afternames = made.find("\r\n", made.find("NAME:")) + 2;
    const std::pair<std::string, int> cases[] = {
        {std::regex_replace(made, std::regex(" +\r\n"), "\r\n"), 0},
        {made.substr(0, afternames) + end + made.substr(afternames), 201},
        {made + "more\r\n", 201},
        {made.substr(0, made.size() - end.size()), 201},
    };
    for (const auto& [text, status] : cases) {
        std::ofstream(folder.path() / "CHARACT.TEM", std::ios::binary) << text;
        const Outcome outcome = runbuilt(5, folder.path(), std::ref(player));
        EXPECT_EQ(outcome.status, status) << outcome.errors;
        EXPECT_EQ(std::filesystem::remove(folder.path() / "Al.txt"), status == 0);
    }
}

// The last file of the set cut off in the middle of the second character, its time kept: the template still follows
// the set, and the sheet of the first character is written before the error.
TEST_F(BuiltPrograms, ASetCutOffInTheSecondCharacterStillGivesTheFirstSheet) {
    player = Player(Style::AtRandom, 1, 2);
    player.names = {"Al", "Bo"};
    runstages(1, 4);
    const auto longints = folder.path() / "kxlongin.d1";
    const auto time = std::filesystem::last_write_time(longints);
    std::filesystem::resize_file(longints, std::filesystem::file_size(longints) * 3 / 4);
    std::filesystem::last_write_time(longints, time);

    const Outcome outcome = runbuilt(5, folder.path(), std::ref(player));
    EXPECT_EQ(outcome.status, 100);
    EXPECT_THAT(outcome.errors, StartsWith("Runtime error 100 at kxlongin.d1\n"));
    EXPECT_EQ(std::ranges::count(linesof(folder.read("Al.txt")), "                    HAPPY ADVENTURING!"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Bo.txt"));
}

// The printer is known by the file that it opens, whatever name leads there.
TEST_F(BuiltPrograms, ThePrinterIsNoneOfTheGeneratorsFiles) {
    player.names = {"Al"};
    runstages(1, 4);
    std::filesystem::create_hard_link(folder.path() / "kxlongin.d1", folder.path() / "printer");
    std::filesystem::create_directory_symlink(".", folder.path() / "€");
    const auto before = files();
    for (const char* printer : {"kxlongin.d1", "printer", "€/kxlongin.d1"}) {
        EXPECT_THAT(printingto(printer), HasSubstr("Al.txt could not be sent to the printer ")) << printer;
        auto after = files();
        EXPECT_EQ(std::ranges::count(linesof(after["Al.txt"]), "                    HAPPY ADVENTURING!"), 1);
        after.erase("Al.txt");
        EXPECT_TRUE(after == before) << printer;
    }
    runstages(5, 5);
}

// Nor does it make one that is missing, by a name that looks like no generator's file or a link that leads there.
TEST_F(BuiltPrograms, ThePrinterMakesNoneOfTheGeneratorsFiles) {
    player.names = {"Al"};
    runstages(1, 4);
    std::filesystem::remove(folder.path() / "stargen.def");
    std::filesystem::remove(folder.path() / "dmraces.def");
    std::filesystem::create_directory_symlink(".", folder.path() / "€");
    std::filesystem::create_symlink("stargen.def", folder.path() / "lp");
    const auto before = files();
    for (const char* printer : {"€/dmraces.def", "lp"}) {
        EXPECT_THAT(printingto(printer), HasSubstr("Al.txt could not be sent to the printer ")) << printer;
        auto after = files();
        after.erase("Al.txt");
        EXPECT_TRUE(after == before) << printer;
    }
    runstages(1, 5);
}

// No sheet takes the place of the printer's file, whatever name leads there, so every printout stays in it: one that
// the first printout makes, or one that was there with a second name.
TEST_F(BuiltPrograms, NoSheetTakesThePrintersFile) {
    player = Player(Style::AtRandom, 1, 3);
    runstages(1, 4);
    std::ofstream(folder.path() / "paper") << "earlier\r\n";
    std::filesystem::create_hard_link(folder.path() / "paper", folder.path() / "copy.txt");
    for (const auto& [printer, refused] : {std::pair{"sheet2.txt", "sheet2.txt"}, {"paper", "copy.txt"}}) {
        std::deque<std::string> typed{"sheet0.txt", "sheet1.txt", refused, "sheet3.txt"};
        const std::string shown = printingto(printer, [&](const Picture& screen) -> std::string {
            if (!contains(screen.prompt, "Type in your file name"))
                return contains(screen.prompt, "'s sheet?") ? "n" : "y";
            const std::string name = typed.front();
            typed.pop_front();
            return name;
        });
        EXPECT_TRUE(typed.empty()) << printer;
        EXPECT_TRUE(contains(shown, concat(refused, " is the printer's file.  Choose another name."))) << printer;
        EXPECT_FALSE(contains(shown, "could not be sent to the printer")) << printer;
        const std::string paper = folder.read(printer);
        EXPECT_EQ(std::ranges::count(linesof(paper), "                     HAPPY ADVENTURING!"), 3) << printer;
        EXPECT_EQ(paper.starts_with("earlier\r\n"), printer == std::string_view("paper"));
        EXPECT_EQ(std::ranges::count(linesof(folder.read("sheet3.txt")), "                    HAPPY ADVENTURING!"), 1);
    }
}

// A printer's file that the first printout is still to make is refused as well: here it is the first sheet's own
// name, which goes under another, and all three printouts land in the printer's file.
TEST_F(BuiltPrograms, NoSheetTakesThePrintersFileBeforeItIsMade) {
    player = Player(Style::AtRandom, 1, 3);
    player.names = {"Zed", "Amy", "Bo"};
    runstages(1, 4);
    int typed = 0;
    const std::string shown = printingto("Zed.txt", [&](const Picture& screen) -> std::string {
        if (!contains(screen.prompt, "Type in your file name")) return "y";
        ++typed;
        return "other.txt";
    });
    EXPECT_EQ(typed, 1);
    EXPECT_TRUE(contains(shown, "Zed.txt is the printer's file.  Choose another name."));
    EXPECT_FALSE(contains(shown, "could not be sent to the printer"));
    EXPECT_EQ(std::ranges::count(linesof(folder.read("Zed.txt")), "                     HAPPY ADVENTURING!"), 3);
    for (const char* sheet : {"other.txt", "Amy.txt", "Bo.txt"})
        EXPECT_EQ(std::ranges::count(linesof(folder.read(sheet)), "                    HAPPY ADVENTURING!"), 1)
            << sheet;
}

// A file that is not there is made for the printout.
TEST_F(BuiltPrograms, ThePrintoutIsAddedToTheNamedFile) {
    player.names = {"Al"};
    runstages(1, 4);
    std::ofstream(folder.path() / "paper") << "earlier\r\n";
    for (const auto& [printer, earlier] : {std::pair{"paper", "earlier\r\n"}, std::pair{"new paper", ""}}) {
        printingto(printer);
        EXPECT_THAT(folder.read(printer),
                    StartsWith(concat(earlier, "\r\n\r\n\r\n ", linesof(folder.read("Al.txt")).at(0))));
        EXPECT_THAT(folder.read(printer), HasSubstr("HAPPY ADVENTURING!")) << printer;
    }
}

}  // namespace
}  // namespace stargen::test
