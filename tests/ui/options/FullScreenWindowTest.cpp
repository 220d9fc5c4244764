#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Label.h"
#include "support/MenusTest.h"

namespace Engine {
// Sizes read as sizes when a check fails.
void PrintTo(const Resolution& size, std::ostream* out) { *out << size.Width << "x" << size.Height; }
}  // namespace Engine

namespace Korvane {
namespace {

/// Needs a display to itself with no window manager, which CTest gives it.
class FullScreenWindowTest : public MenusTest {
protected:
    void SetUp() override {
        if (!std::getenv("KORVANE_PRIVATE_DISPLAY")) GTEST_SKIP() << "run this through ctest";
        MenusTest::SetUp();
        Shown.emplace("Full screen test");
    }

    void RunInWindow(float seconds) {
        for (float passed = 0; passed < seconds;) {
            const float frame = Shown->BeginFrame();
            Game->Frame(frame);
            Shown->EndFrame();
            passed += std::max(frame, 1.f / 120);
        }
    }

    /// The window's size as the display has it, whatever the game was told.
    static Resolution OnDisplay() {
        Resolution size;
        std::FILE* answer = popen(
            "xdotool search --sync --onlyvisible --name 'Full screen test' getwindowgeometry --shell | grep -E "
            "'^(WIDTH|HEIGHT)=' | cut -d= -f2",
            "r");
        if (!answer) return size;
        if (std::fscanf(answer, "%d %d", &size.Width, &size.Height) != 2) size = {};
        pclose(answer);
        return size;
    }

    /// Switches full screen in the video options, and leaves the tab so that it applies.
    void SwitchFullScreen() {
        Play("tap Video tab\n wait 1\n tap Full screen/Toggle\n wait 0.5\n tap Game tab\n wait 1");
        RunInWindow(1);
    }

    std::optional<Window> Shown;
};

// A fresh game asks for full screen; with no window manager to grant it, the game takes the display by itself, and
// draws for the window as it is, on and off and on again.
TEST_F(FullScreenWindowTest, FullScreenFillsTheDisplayWithoutAWindowManager) {
    LoadScene("intro");
    RunInWindow(1);
    Play("await-scene main");
    RunInWindow(1);
    const Resolution display = Screen::WindowSize();
    EXPECT_EQ(OnDisplay(), display);
    EXPECT_EQ(display, (Resolution{1280, 1024}));
    EXPECT_TRUE(Screen::IsFullScreen());

    // The window size offered in full screen is the window that it gives way to.
    Play("tap Main menu/Options\n wait 1\n tap Video tab\n wait 1");
    const std::string offered = The<Label>("Resolution/Choice/Value")->Text();
    SwitchFullScreen();
    EXPECT_FALSE(Screen::IsFullScreen());
    const Resolution window = OnDisplay();
    EXPECT_EQ(Screen::WindowSize(), window);
    EXPECT_EQ(fmt::format("{} x {}", window.Width, window.Height), offered);
    EXPECT_LT(window.Width, display.Width);
    EXPECT_EQ(window.Width * 16, window.Height * 9);

    SwitchFullScreen();
    EXPECT_TRUE(Screen::IsFullScreen());
    EXPECT_EQ(OnDisplay(), display);
    EXPECT_EQ(Screen::WindowSize(), display);
}

}  // namespace
}  // namespace Korvane
