#include "engine/platform/Application.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/State.h"

namespace Engine {
namespace {

/// Holds a folder for this game alone while it lives. The system lets go of it when the game ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : _number(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (_number < 0) {
            const std::error_code error(errno, std::generic_category());
            throw PlatformError(
                fmt::format("The data folder {} cannot be opened: {}.", folder.string(), error.message()));
        }
        // On a file system that keeps no locks, nothing can guard the folder, and the game plays on without.
        if (::flock(_number, LOCK_EX | LOCK_NB) == 0) {
            _held = true;
        } else if (errno == EWOULDBLOCK) {
            ::close(_number);
            throw PlatformError(fmt::format(
                "Another copy of the game is already playing from the data folder {}; close it first, or give this "
                "one another folder with --data-dir.",
                folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { ::close(_number); }

    /// Whether no other game can be writing in the folder.
    bool Held() const { return _held; }

private:
    int _number;
    bool _held = false;
};

struct ApplicationState {
    std::string Language = "en";
    std::filesystem::path DataFolder;
    std::optional<FolderLock> DataFolderLock;
    std::optional<TemporaryFolder> Scratch;
    bool Windowed = false;
    bool Focused = true;
    bool Quitting = false;
    std::string QuitMessage;
};

ApplicationState& Current() { return State<ApplicationState>(); }

/// Outlives every scene state: the log and the folders are named before the first scene and after the last.
std::string& GivenName() {
    static std::string name;
    return name;
}

std::filesystem::path PathInVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

void Application::SetName(std::string name) { GivenName() = std::move(name); }

const std::string& Application::Name() {
    std::string& name = GivenName();
    if (name.empty()) {
        std::error_code error;
        name = std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
        if (name.empty()) name = "game";
    }
    return name;
}

bool Application::IsDevelopmentBuild() { return KORVANE_DEVELOPMENT_BUILD; }
HostPlatform Application::Platform() { return HostPlatform::Linux; }

const std::string& Application::SystemLanguage() { return Current().Language; }
void Application::SetSystemLanguage(std::string code) { Current().Language = std::move(code); }

const std::filesystem::path& Application::DataFolder() {
    ApplicationState& state = Current();
    if (state.DataFolder.empty()) SetDataFolder(state.Scratch.emplace().Path() / "data");
    return state.DataFolder;
}

void Application::SetDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw PlatformError(fmt::format("The data folder {} cannot be made: {}.", folder.string(), error.message()));
    const std::filesystem::path canonical = std::filesystem::canonical(folder);
    // Two games on one folder would each write their own progress over the other's.
    ApplicationState& state = Current();
    state.DataFolderLock.reset();
    state.DataFolderLock.emplace(canonical);
    state.DataFolder = canonical;
    // No other game writes here, so what is half-written was left by one that crashed. Unguarded, it may be another
    // game's save under way.
    if (state.DataFolderLock->Held()) Files::DeleteUnfinishedWrites(canonical);
}

std::filesystem::path Application::PlayerDataFolder() {
    std::filesystem::path share = PathInVariable("XDG_DATA_HOME");
    if (!share.is_absolute()) share = HomeFolder() / ".local/share";
    return share / Name() / "data";
}

std::filesystem::path Application::HomeFolder() {
    std::filesystem::path home = PathInVariable("HOME");
    if (home.is_absolute()) return home;
    // Without the variable, the account's own entry says where it lives.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        std::filesystem::path(found->pw_dir).is_absolute())
        return found->pw_dir;
    throw PlatformError("There is no home folder to keep the saves in; give the game one with --data-dir.");
}

std::filesystem::path Application::ProgramFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

bool Application::HasWindow() { return Current().Windowed; }
void Application::SetHasWindow() { Current().Windowed = true; }

bool Application::HasFocus() { return Current().Focused; }
void Application::SetFocus(bool focused) { Current().Focused = focused; }

void Application::Quit() { Current().Quitting = true; }
void Application::Quit(std::string message) {
    Current().QuitMessage = std::move(message);
    Quit();
}
bool Application::IsQuitting() { return Current().Quitting; }
const std::string& Application::QuitMessage() { return Current().QuitMessage; }

}  // namespace Engine
