/*
 * Drives one real window through a single long test: the fixture opens it, RunInWindow passes each
 * frame's measured length to the game, and Eventually repeats that until a condition holds. Input
 * comes from outside the process through xdotool, so it can arrive some frames later and has to be
 * waited for. The steps share the window, its focus and its pacing settings, so their order
 * matters.
 */
#include "engine/platform/Window.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/FramePacing.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// Needs a display to itself, which CTest gives it: it moves the real pointer.
class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        if (!std::getenv("KORVANE_PRIVATE_DISPLAY")) GTEST_SKIP() << "run this through ctest";
        Screen::ForceWindow({800, 640});
        Shown.emplace("Window test");
        RunInWindow();
    }

    float RunInWindow() {
        const float seconds = Shown->BeginFrame();
        Game->Frame(seconds);
        Shown->EndFrame();
        return seconds;
    }

    bool Eventually(const std::function<bool()>& condition) {
        // The condition is tried before each frame and once more at the end with no frame between,
        // so a state that lasts a single frame, such as KeyDown, still holds when the caller goes
        // on.
        for (int frame = 0; frame < 600 && !condition(); ++frame) RunInWindow();
        return condition();
    }

    static void Xdotool(const std::string& actions) {
        // A failed ASSERT leaves only this helper; the calling test runs on. --sync waits until
        // the window can be found, and %1 is the first match.
        ASSERT_EQ(std::system(("xdotool search --sync --onlyvisible --name 'Window test' " + actions).c_str()), 0);
    }

    std::optional<Window> Shown;
};

TEST_F(WindowTest, ARealWindowTakesInputResizesIdlesAndCloses) {
    EXPECT_EQ(Screen::Viewport(), (PixelBox{220, 0, 360, 640}));

    Xdotool("windowfocus mousemove --window %1 230 39 mousedown 1");
    ASSERT_TRUE(Eventually([] { return !Input::Fingers().empty(); }));
    // The viewport starts at x 220 and y counts from the bottom: 230 - 220 = 10 and 639 - 39 =
    // 600.
    EXPECT_EQ(Input::Fingers()[0].Position, Vec2(10, 600));
    Xdotool("mousemove --window %1 400 339 mouseup 1");
    ASSERT_TRUE(Eventually([] { return Input::KeyUp(KeyCode::Mouse0); }));
    EXPECT_EQ(Input::Fingers()[0].Position, Vec2(180, 300));

    ASSERT_EQ(std::system("xdotool key Escape"), 0);
    EXPECT_TRUE(Eventually([] { return Input::KeyDown(KeyCode::Escape); }));

    // The game moves the system's own pointer: a nudge from outside goes on from there.
    Cursor::MoveTo({100, 100});
    RunInWindow();
    ASSERT_EQ(std::system("xdotool mousemove_relative 5 0"), 0);
    EXPECT_TRUE(Eventually([] { return Input::MousePosition() == Vec2(105, 100); }));

    Xdotool("windowsize 300 600");
    EXPECT_TRUE(Eventually([] { return Screen::Size() == Vec2(300, 600); }));
    Screen::SetResolution({405, 720}, false);
    EXPECT_TRUE(Eventually([] { return Screen::Size() == Vec2(405, 720); }));

    Screen::SetVSync(false);
    Screen::SetFrameRateCap(20);
    RunInWindow();
    const std::clock_t processorBefore = std::clock();
    float seconds = 0;
    for (int frame = 0; frame < 20; ++frame) seconds += RunInWindow();
    // Twenty frames at 20 a second take about one second. Processor time below half of that shows
    // that the wait is slept, not spun.
    EXPECT_GT(seconds, 0.9f);
    EXPECT_LT(static_cast<float>(std::clock() - processorBefore) / CLOCKS_PER_SEC, seconds / 2);

    // Once a key wakes the window, the frames that follow come at the usual pace: the rest's long frame has no say.
    FramePacing::AllowRest(1, 0.3f);
    // Runs past the 0.3 quiet seconds, so that the window is at rest before the key is sent.
    for (const auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < std::chrono::milliseconds(600);)
        RunInWindow();
    const auto pressedAround = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    ASSERT_EQ(std::system("(sleep 0.2; xdotool key b) &"), 0);
    ASSERT_TRUE(Eventually([] { return Input::KeyDown(KeyCode::B); }));
    // One more frame at the resting rate would alone take about a second, beyond the 600 ms
    // allowed.
    for (int frame = 0; frame < 3; ++frame) RunInWindow();
    EXPECT_LT(std::chrono::steady_clock::now() - pressedAround, std::chrono::milliseconds(600));

    // At rest a frame is long in coming, but the first key cuts it short.
    FramePacing::AllowRest(1, 0);
    RunInWindow();
    const auto quietStart = std::chrono::steady_clock::now();
    RunInWindow();
    EXPECT_GT(std::chrono::steady_clock::now() - quietStart, std::chrono::milliseconds(600));
    ASSERT_EQ(std::system("(sleep 0.2; xdotool key a) &"), 0);
    const auto keyStart = std::chrono::steady_clock::now();
    RunInWindow();
    EXPECT_LT(std::chrono::steady_clock::now() - keyStart, std::chrono::milliseconds(900));
    EXPECT_TRUE(Eventually([] { return Input::KeyDown(KeyCode::A); }));
    FramePacing::ForbidRest();

    // Unhandled, SIGTERM would end the test process; here it has to become a request to quit.
    std::raise(SIGTERM);
    EXPECT_TRUE(Eventually(Application::IsQuitting));
}

}  // namespace
}  // namespace Engine
