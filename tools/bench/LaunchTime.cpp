#include "bench/LaunchTime.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bench/Measures.h"
#include "engine/platform/Application.h"
#include "engine/platform/TemporaryFolder.h"

namespace Bench {
namespace {

constexpr int GiveUpAfterMilliseconds = 20'000;

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

/// The milliseconds from the start of the process to each moment that the game reported, in the order they came.
using Launch = std::vector<std::pair<std::string, double>>;

/// The environment of this process, with the stamping library preloaded and told where to write.
std::vector<std::string> GameEnvironment(const std::filesystem::path& library, int descriptor) {
    std::vector<std::string> variables;
    std::string preload = library.string();
#ifdef __SANITIZE_ADDRESS__
    // The stamping library, which has no sanitizer of its own, comes before the sanitizer's runtime.
    std::string sanitizer = "verify_asan_link_order=0";
#endif
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        if (text.starts_with("LD_PRELOAD=")) {
            preload += ":" + std::string(text.substr(11));
#ifdef __SANITIZE_ADDRESS__
        } else if (text.starts_with("ASAN_OPTIONS=")) {
            sanitizer += ":" + std::string(text.substr(13));
#endif
        } else if (!text.starts_with("KORVANE_BENCH_FD=")) {
            variables.emplace_back(text);
        }
    }
    variables.push_back("LD_PRELOAD=" + preload);
    variables.push_back(fmt::format("KORVANE_BENCH_FD={}", descriptor));
#ifdef __SANITIZE_ADDRESS__
    variables.push_back("ASAN_OPTIONS=" + sanitizer);
#endif
    return variables;
}

/// Reads the stamps from the game until its first frame, which ends the run.
Launch ReadStamps(int descriptor, long long started, pid_t game) {
    Launch launch;
    std::string received;
    const long long deadline = started + GiveUpAfterMilliseconds * 1'000'000LL;
    while (received.find("frame ") == std::string::npos || received.back() != '\n') {
        pollfd wanted{.fd = descriptor, .events = POLLIN, .revents = 0};
        const long long left = (deadline - MonotonicNanoseconds()) / 1'000'000;
        if (left <= 0 || poll(&wanted, 1, static_cast<int>(left)) == 0) {
            throw std::runtime_error(
                fmt::format("the game showed no frame within {} s", GiveUpAfterMilliseconds / 1000));
        }
        char buffer[256];
        const ssize_t length = read(descriptor, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR) continue;
        if (length <= 0) {
            int status = 0;
            waitpid(game, &status, WNOHANG);
            throw std::runtime_error("the game ended before it showed a frame");
        }
        received.append(buffer, static_cast<std::size_t>(length));
    }
    std::istringstream lines(received);
    std::string what;
    long long when = 0;
    while (lines >> what >> when) launch.emplace_back(what, static_cast<double>(when - started) / 1e6);
    return launch;
}

/// The last few lines of a text file, to quote.
std::string LastLines(const std::string& path, std::size_t count) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    std::string quoted;
    for (std::size_t at = lines.size() > count ? lines.size() - count : 0; at < lines.size(); ++at) {
        quoted += (quoted.empty() ? "" : "\n") + lines[at];
    }
    return quoted;
}

/// Asks the game to end as a window manager would, and makes it if it has not within a few seconds.
void Stop(pid_t game) {
    kill(game, SIGTERM);
    for (int wait = 0; wait < 500; ++wait) {
        if (waitpid(game, nullptr, WNOHANG) == game) return;
        usleep(10'000);
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
}

Launch LaunchOnce(const std::filesystem::path& dataFolder, const std::string& window) {
    const std::filesystem::path folder = Engine::Application::ProgramFolder();
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");

    const std::string program = (folder / "korvane").string();
    const std::string dataFlag = "--data-dir=" + dataFolder.string();
    std::vector<std::string> variables = GameEnvironment(folder / "libkorvane-bench-preload.so", ends[1]);
    const std::string windowFlag = "--window=" + window;
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(dataFlag.c_str())};
    if (!window.empty()) arguments.push_back(const_cast<char*>(windowFlag.c_str()));
    arguments.push_back(nullptr);
    std::vector<char*> environment;
    environment.reserve(variables.size() + 1);
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);

    // What the game says goes to a file beside its data, for the figures to stay apart and for a failure to be told.
    const std::string said = (dataFolder.parent_path() / "said.txt").string();
    const int saying = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (saying < 0) throw std::runtime_error("cannot make a file for the game's output");

    const long long started = MonotonicNanoseconds();
    const pid_t game = fork();
    if (game < 0) throw std::runtime_error("cannot start the game");
    if (game == 0) {
        close(ends[0]);
        dup2(saying, STDOUT_FILENO);
        dup2(saying, STDERR_FILENO);
        execve(arguments[0], arguments.data(), environment.data());
        _exit(127);
    }
    close(ends[1]);
    close(saying);
    Launch launch;
    try {
        launch = ReadStamps(ends[0], started, game);
    } catch (const std::runtime_error& error) {
        close(ends[0]);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        throw std::runtime_error(fmt::format("{}; it said:\n{}", error.what(), LastLines(said, 3)));
    }
    close(ends[0]);
    Stop(game);
    return launch;
}

}  // namespace

std::string LaunchCommand(int runs, const std::string& window) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("there is no display to launch the game on (set DISPLAY)");
    }
    // The first run meets a new data folder, as a new player does; the others find what it saved.
    const Engine::TemporaryFolder dataFolder;
    std::vector<double> frames;
    for (int run = 0; run < runs; ++run) {
        for (const auto& [what, milliseconds] : LaunchOnce(dataFolder.Path() / "data", window)) {
            PrintFigure(("launch_" + what + "_ms").c_str(), milliseconds);
            if (what == "frame") frames.push_back(milliseconds);
        }
    }
    return fmt::format("launch_frame_ms_median {:.3f}\nlaunch_frame_ms_max {:.3f}", Percentile(frames, 0.5),
                       std::ranges::max(frames));
}

}  // namespace Bench
