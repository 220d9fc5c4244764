/*
 * Starts and ends the game around each test and drives it in fixed frames of a sixtieth of a
 * second. The log is redirected into the fixture before the first game begins, so errors during
 * start-up are collected too. Whatever errors a test has not taken by the end make it fail.
 */
#include "support/EngineTest.h"

#include "app/ComponentTypes.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Scenes.h"

namespace Engine {

EngineTest::EngineTest() {
    // The tests see what escapes game code in the log, in every build.
    StopOnEscaped(false);
    Log::Redirect([this](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error) _errors.push_back(message);
        if (level == LogLevel::Warning) _warnings.push_back(message);
        _log.push_back(message);
    });
    const std::filesystem::path source = KORVANE_SOURCE_DIR;
    Options.ContentRoots = {source / "tests/content", source / "content", Application::ProgramFolder() / "baked-tests"};
    Options.DataFolder = Scratch.Path() / "data";
    Options.RegisterTypes = Korvane::RegisterGameTypes;
    Restart();
}

EngineTest::~EngineTest() {
    // The game ends while the log is still redirected, so errors logged on quitting count. The
    // redirection must go next, as it holds a pointer to this fixture.
    Game.reset();
    Log::Redirect({});
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Restart() {
    Game.reset();
    Game.emplace(Options);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Game->Frame(FrameTime);
}

// Rounds to whole frames: 0.5 seconds are 30 frames, and less than half a frame is none.
void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float mostSeconds) {
    // The condition is tested before the first frame and again before the deadline is, so one that
    // already holds costs no time.
    for (const float end = Time::UnscaledNow() + mostSeconds; !condition(); RunFrames()) {
        if (Time::UnscaledNow() >= end) return false;
    }
    return true;
}

void EngineTest::Provide(const std::string& path, const std::string& yaml) {
    ContentFiles::Provide(path + Template::Extension, yaml);
}

Ref<SceneObject> EngineTest::Spawn(const std::string& yaml) {
    // A new number for each call keeps two texts from sharing a path.
    const std::string path = "Spawned" + std::to_string(++_spawned);
    Provide(path, yaml);
    const auto original = Assets::Require<Template>(path);
    const auto object = Instantiate(original);
    // The name in the template replaces that of the copy, so that the object can be found by it.
    object->SetName(original->Root().Name());
    return object;
}

void EngineTest::LoadScene(const std::string& name) {
    Scenes::Load(name);
    RunFrames();
}

}  // namespace Engine
