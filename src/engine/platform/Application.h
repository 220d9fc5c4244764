#pragma once

#include <filesystem>
#include <string>

namespace Engine {

enum class HostPlatform { Linux, Windows, MacOS, Android };

/// The running program, as far as the game cares.
class Application {
public:
    /// The game's name as the system sees it: it names the player's data folder, temporary folders and the log. The
    /// program sets it before anything else; until then it is the name of the executable.
    static void SetName(std::string name);
    static const std::string& Name();

    /// Development builds have cheat keys and shortcuts.
    static bool IsDevelopmentBuild();
    static HostPlatform Platform();

    /// The player's language as a lower-case ISO 639 code ("en", "ru", "zh"). A run without a window is English.
    static const std::string& SystemLanguage();
    static void SetSystemLanguage(std::string code);

    /// Where saves and preferences live; the folder exists. Until one is set it is a temporary folder that goes with
    /// the game, so that no test or tool can touch a player's saves.
    static const std::filesystem::path& DataFolder();
    /// Creates the folder and holds it for this game while it runs; throws if it cannot, or if another game holds it.
    static void SetDataFolder(const std::filesystem::path& folder);
    /// $XDG_DATA_HOME/NAME/data, or the same under the home folder's .local/share.
    static std::filesystem::path PlayerDataFolder();
    /// $HOME, or else the account's home folder; throws if there is none.
    static std::filesystem::path HomeFolder();

    /// The folder that the executable is in.
    static std::filesystem::path ProgramFolder();

    /// False in tests and tools.
    static bool HasWindow();
    static void SetHasWindow();

    /// Whether the window has the keyboard. Always so without a window.
    static bool HasFocus();
    static void SetFocus(bool focused);

    /// Ends the game once the present frame is over.
    static void Quit();
    /// The same, for a game that cannot go on; the message is one sentence for the player, said on the way out.
    static void Quit(std::string message);
    static bool IsQuitting();
    /// Empty unless the game quit because it could not go on.
    static const std::string& QuitMessage();
};

}  // namespace Engine
