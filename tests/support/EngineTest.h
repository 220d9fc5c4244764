#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {

/// Runs a game with every type registered and no scene loaded, on the real content with tests/content on top.
/// An error that is logged and not claimed with `TakeErrors` fails the test.
class EngineTest : public testing::Test {
public:
    EngineTest();
    ~EngineTest() override;

protected:
    static constexpr float FrameTime = 1.f / 60;

    /// Ends the game and begins another, as quitting and launching would.
    void Restart();

    void RunFrames(int count = 1);
    /// Lets that much unscaled time pass.
    void RunSeconds(float seconds);
    /// Runs frames until `condition` holds, and tells whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, float mostSeconds = 60);

    /// Adds a template that exists only for this test; a scene's path is "Scenes/<name>".
    static void Provide(const std::string& path, const std::string& yaml);
    /// Makes an object from the text of a template.
    Ref<SceneObject> Spawn(const std::string& yaml);
    /// Loads a scene and runs its first frame.
    void LoadScene(const std::string& name);

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }
    /// Every line logged, of any level, since the last call.
    std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }

    /// Holds the data folder, which lasts through `Restart`, and any other files of the test.
    TemporaryFolder Scratch;
    /// What `Restart` begins the next game with.
    RuntimeOptions Options;
    std::optional<Runtime> Game;

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<std::string> _log;
    int _spawned = 0;
};

}  // namespace Engine
