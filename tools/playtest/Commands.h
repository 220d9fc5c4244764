#pragma once

#include <string>

#include "playtest/Driver.h"

// The tool's commands. Each gets a game with no scene loaded, and returns the words that sum its run up, or throws.
namespace Playtest {

/// Loads the scene and runs its first frame.
void StartGame(Driver& driver, const std::string& scene);

/// `file` "-" is standard input.
std::string ScriptCommand(Driver& driver, const std::string& file, const std::string& firstScene);

/// Loads all content, and logs an error for each fault in it.
std::string ContentCommand();

}  // namespace Playtest
