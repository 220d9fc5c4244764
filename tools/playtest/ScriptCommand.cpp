/*
 * Starts the game in a given scene, runs a script from a file or, for "-", from standard input,
 * and sums the run up in one line. The script is opened before the scene loads, so an unreadable
 * path fails first.
 */
#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "playtest/Commands.h"
#include "playtest/Script.h"

namespace Playtest {

using namespace Engine;

void StartGame(Driver& driver, const std::string& scene) {
    Scenes::Load(scene);
    driver.Step();
    if (Scenes::ActiveName().empty()) throw Failure(fmt::format("the scene \"{}\" did not load", scene));
}

std::string ScriptCommand(Driver& driver, const std::string& file, const std::string& firstScene) {
    std::ifstream opened;
    if (file != "-") opened.open(file);
    // For "-" nothing was opened, which leaves the stream in a good state. Folders are tested
    // separately because some platforms open them without an error.
    if (!opened || std::filesystem::is_directory(file)) throw Failure(fmt::format("cannot read {}", file));

    StartGame(driver, firstScene);
    const int lines = RunScript(driver, file == "-" ? std::cin : opened);
    return fmt::format("{} lines, {:.1f} game seconds, {} in the scene \"{}\"", lines, Time::UnscaledNow(),
                       Application::IsQuitting() ? "quit" : "ended", Scenes::ActiveName());
}

}  // namespace Playtest
