#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Screen.h"

namespace Korvane {

/// Adds an option that takes a size such as 540x960.
inline void AddSizeOption(CLI::App& app, const std::string& name, std::optional<Engine::Resolution>& size,
                          const std::string& description) {
    const auto read = [name, &size](const std::string& text) {
        size = Engine::ParseResolution(text);
        if (!size) throw CLI::ValidationError(name, "expected a size such as 540x960, not \"" + text + "\"");
    };
    app.add_option_function<std::string>(name, read, description)->type_name("WxH");
}

/// Adds the option that names the folder of saves and settings. An empty name is refused: it is what a launcher passes
/// for a variable that is not set, and playing on without the player's saves would lose whatever they then win.
inline void AddDataFolderOption(CLI::App& app, std::string& folder, const std::string& description) {
    const auto read = [&folder](const std::string& text) {
        if (text.empty()) throw CLI::ValidationError("--data-dir", "expected a folder, not an empty name");
        std::error_code error;
        if (std::filesystem::exists(text, error) && !std::filesystem::is_directory(text, error))
            throw CLI::ValidationError("--data-dir", "\"" + text + "\" is a file, not a folder");
        folder = text;
    };
    app.add_option_function<std::string>("--data-dir", read, description)->type_name("DIR");
}

inline void AddCloudOption(CLI::App& app, std::string& folder) {
    app.add_option("--cloud-dir", folder,
                   "Mirror the campaign's progress to this folder; at start, the more recently saved of it and the "
                   "local one wins")
        ->type_name("DIR");
}

/// Reads the command line. Gives an exit code if the program should end instead of running, having printed the usage.
inline std::optional<int> ReadCommandLine(CLI::App& app, int argc, char** argv) {
    app.failure_message(
        [](const CLI::App* failed, const CLI::Error& error) { return error.what() + ("\n\n" + failed->help()); });
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        constexpr int BadUsage = 2;
        return app.exit(error) == 0 ? 0 : BadUsage;
    }
}

}  // namespace Korvane
