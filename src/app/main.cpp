#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "core/utils/Constants.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"

namespace {

using namespace Engine;

struct Flags {
    /// Empty for the player's usual folder.
    std::string DataFolder;
    std::string CloudFolder;
    std::optional<Resolution> WindowSize;
};

void Play(const Flags& flags) {
    const std::filesystem::path dataFolder =
        flags.DataFolder.empty() ? Application::PlayerDataFolder() : std::filesystem::path(flags.DataFolder);
    RuntimeOptions options = Korvane::LaunchOptions(dataFolder, std::random_device()());
    options.CloudFolder = flags.CloudFolder;
    Runtime game(options);
    if (flags.WindowSize) Screen::ForceWindow(*flags.WindowSize);
    Window window("Korvane");
    // The sound device opens while the first scene loads and is drawn.
    Audio::OpenSpeakersMeanwhile();

    // The first frame runs unseen: it reads the settings, which say how the window opens.
    Scenes::Load(Korvane::FirstScene);
    game.Frame(0);
    if (Scenes::ActiveName().empty()) throw PlatformError(Korvane::Constants::DamagedContentMessage);

    while (!Application::IsQuitting()) {
        game.Frame(window.BeginFrame(), Graphics::DrawFrame);
        window.EndFrame();
    }
    if (!Application::QuitMessage().empty()) throw PlatformError(Application::QuitMessage());
}

/// Ends the process with `code`. While the sound device is still being opened, on a thread of its own, the libraries'
/// clean-up at exit would pull the sound library out from under it; all is saved by now, so the process ends at once.
int End(int code) {
    if (Audio::SpeakersStillOpening()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    Application::SetName("korvane");
    try {
        Flags flags;
        CLI::App app("Korvane, a vertically scrolling space shooter.", "korvane");
        Korvane::AddDataFolderOption(app, flags.DataFolder,
                                     "Keep saves and settings here, not in $XDG_DATA_HOME/korvane/data");
        Korvane::AddCloudOption(app, flags.CloudFolder);
        Korvane::AddSizeOption(app, "--window", flags.WindowSize,
                               "Play in a window of this size, whatever the settings say");
        if (const auto exitCode = Korvane::ReadCommandLine(app, argc, argv)) return *exitCode;

        Play(flags);
        return End(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return End(EXIT_FAILURE);
    }
}
