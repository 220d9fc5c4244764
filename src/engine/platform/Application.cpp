#include "engine/platform/Application.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

#include "engine/platform/PlatformError.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/State.h"

namespace Engine {
namespace {

struct ApplicationState {
    std::string Language = "en";
    std::filesystem::path DataFolder;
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
    Current().DataFolder = std::filesystem::canonical(folder);
}

std::filesystem::path Application::PlayerDataFolder() {
    std::filesystem::path home = PathInVariable("XDG_DATA_HOME");
    if (!home.is_absolute()) home = PathInVariable("HOME") / ".local/share";
    return home / Name() / "data";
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
