/*
 * Starts a built program as a child process, with a socket pair in place of each standard file,
 * and plays it. Output comes in one write at a time; the last screenful is made into a picture for
 * the player, whose answer goes back as a line. Once the output ends, the child is waited for, and
 * its exit status, error text and processor time are collected.
 */
#include "tests/support/process.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace stargen::test {
namespace {

// The console writes when it is about to wait, and otherwise only between two screens, once it has this much.
constexpr std::size_t fullbuffer = 1 << 16;

// A channel that keeps each write apart from the next.
struct Channel {
    explicit Channel(int type) {
        if (socketpair(AF_UNIX, type | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    }
    // Only our end is closed here, as start() has closed the program's already.
    ~Channel() { close(ends[0]); }

    std::string receive() {
        // A failed receive gives -1, which becomes the same empty string as the end of the output.
        const auto size = recv(ends[0], buffer.data(), buffer.size(), 0);
        return buffer.substr(0, std::max<long>(size, 0));
    }

    int ends[2]{};  // ours, the program's
    std::string buffer = std::string(2 * fullbuffer, '\0');
};

pid_t start(int stage, const std::filesystem::path& folder, std::initializer_list<Channel*> standardfiles) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order of the list numbers the files: input becomes 0, output 1 and errors 2.
    for (int file = 0; Channel * channel : standardfiles)
        posix_spawn_file_actions_adddup2(&actions, channel->ends[1], file++);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::string path = programpath(stage);
    char* arguments[] = {path.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawn(&process, path.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // If we kept these ends open, receive() would never report the end of the output. They are
    // closed before the error is checked, so that a failed start closes them too.
    for (Channel* channel : standardfiles) close(channel->ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + path);
    return process;
}

// The peak so far of a running process. Its resource usage would count ours, from before it was started.
long peakkilobytes(pid_t process) {
    std::ifstream status(concat("/proc/", process, "/status"));
    for (std::string line; std::getline(status, line);) {
        // A line with "VmHWM: 1234 kB" gives 1234, since stol skips the blanks and stops at the
        // unit.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return 0;
}

double seconds(timeval time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6; }

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "stargen-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(path_); }

std::string ScratchFolder::read(const std::string& name) const {
    std::ostringstream contents;
    contents << std::ifstream(path_ / name).rdbuf();
    return contents.str();
}

std::string programpath(int stage) { return concat(PROGRAMS_FOLDER "/STARGEN", stage); }

Outcome runbuilt(int stage, const std::filesystem::path& folder,
                 const std::function<std::string(const Picture&)>& player, const std::function<void(pid_t)>& started) {
    Channel input(SOCK_STREAM), output(SOCK_SEQPACKET), errors(SOCK_STREAM);
    const auto starttime = std::chrono::steady_clock::now();
    const pid_t process = start(stage, folder, {&input, &output, &errors});
    if (started) started(process);
    if (!player) shutdown(input.ends[0], SHUT_WR);

    Outcome outcome{};
    // Counts the times that the program waited for an answer, not the writes. A full buffer leaves
    // it at 0, so the time to the first prompt moves on until a prompt comes.
    for (int waits = 0;;) {
        const std::string shown = output.receive();
        if (shown.empty()) break;
        if (waits == 0) {
            outcome.secondstofirstprompt =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - starttime).count();
        }
        if (waits < 100 || waits % 100 == 0)
            outcome.peakkilobytes = std::max(outcome.peakkilobytes, peakkilobytes(process));
        if (!player || (shown.size() >= fullbuffer && shown.ends_with("\n\n"))) continue;
        // Stages 2 and 3 leave the key that ends their title in the input, where it answers the first question.
        if (++waits == 2 && between(stage, 2, 3)) continue;

        // Taking the smaller size keeps the unsigned subtraction from wrapping when less than a
        // screenful was written.
        const std::size_t lastscreen =
            shown.size() - std::min<std::size_t>(shown.size(), Console::width * Console::height);
        Picture picture{linesof(shown.substr(lastscreen))};
        picture.prompt = picture.rows.back();
        const std::string answer = player(picture) + '\n';
        // Without the flag, answering a program that has just ended would raise SIGPIPE in the
        // tests.
        send(input.ends[0], answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    int status = 0;
    rusage usage{};
    wait4(process, &status, 0, &usage);
    // Exit code 3 gives 3; death by signal 11 gives -11.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    outcome.errors = errors.receive();
    outcome.processorseconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return outcome;
}

}  // namespace stargen::test
