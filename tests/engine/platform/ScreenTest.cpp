/*
 * Checks how the picture is fitted into a window and which display settings outlive a restart.
 * Settings go through Preferences into a file in the data folder, and Restart reads them anew, so
 * tests write first and restart after. Odd or damaged contents must lead to defaults and never
 * stop the start.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ScreenTest = EngineTest;

TEST_F(ScreenTest, OnlyWindowsOutsideThePortraitRangeGetBars) {
    // A window and the box of the picture in it, as x, y, width and height. Too wide a window gets
    // a 9:16 picture: 1080 * 9 / 16 is 607.5, rounded to 608, with (1920 - 608) / 2 = 656 beside
    // it. Too narrow a one gets 9:20: 180 * 20 / 9 = 400, with 300 above and below. 3:4 and 9:20
    // themselves fill the window.
    const std::pair<Resolution, PixelBox> cases[] = {
        {{540, 960}, {0, 0, 540, 960}},      {{768, 1024}, {0, 0, 768, 1024}}, {{1080, 2400}, {0, 0, 1080, 2400}},
        {{1920, 1080}, {656, 0, 608, 1080}}, {{800, 800}, {175, 0, 450, 800}}, {{180, 1000}, {0, 300, 180, 400}},
    };
    for (const auto& [window, screen] : cases) {
        Screen::SetWindowSize(window);
        EXPECT_EQ(Screen::Viewport(), screen) << window.Width << "x" << window.Height;
        // Height over width. The sizes offered for this shape must include the one on show.
        const float shape = static_cast<float>(screen.Height) / static_cast<float>(screen.Width);
        EXPECT_THAT(Screen::Resolutions(shape), testing::Contains(Resolution{screen.Width, screen.Height}));
    }
}

// The window and the picture are kept; every run begins in step with the display.
TEST_F(ScreenTest, TheSizeAndQualitySurviveARestartAndThePaceDoesNot) {
    // The values differ from the defaults, so one that was lost on the way would show after the
    // restart.
    Screen::SetResolution({450, 800}, false);
    Screen::SetQualityLevel(0);
    Screen::SetFrameRateCap(30);
    Screen::SetVSync(false);
    Restart();
    EXPECT_EQ(Screen::WantedWindowSize(), (Resolution{450, 800}));
    EXPECT_EQ(Screen::QualityLevel(), 0);
    // The cap and the sync are back at their defaults although both were changed before the
    // restart.
    EXPECT_EQ(Screen::FrameRateCap(), 0);
    EXPECT_TRUE(Screen::UsesVSync());
}

// A window size that no window can have, in a preferences file written by hand, is named and left for the player to
// replace.
TEST_F(ScreenTest, AnOddStoredWindowSizeIsToldAndKept) {
    for (const char* stored : {"99999x-3", "wide", "540 x 960", "x"}) {
        Preferences::SetString("Screen.WindowSize", stored);
        // Writes the odd value out before the restart, which reads the settings again.
        Preferences::Flush();
        Restart();
        EXPECT_EQ(Screen::WantedWindowSize(), std::nullopt) << stored;
        const auto warnings = TakeWarnings();
        ASSERT_EQ(warnings.size(), 1u) << stored;
        EXPECT_THAT(warnings.front(), testing::HasSubstr(fmt::format("\"{}\"", stored)));
        // The text stays as it was, so reading it must not write a default over it.
        EXPECT_EQ(Preferences::GetString("Screen.WindowSize"), stored);
    }
}

TEST_F(ScreenTest, ConfirmingThePresentSizeLeavesAForcedWindowAlone) {
    Screen::ForceWindow({1280, 720});
    Screen::SetWindowSize({1280, 720});
    // Asks for full screen at the size already shown. That changes nothing, so neither full screen
    // nor a resize may follow.
    Screen::SetResolution({Screen::Width(), Screen::Height()}, true);
    EXPECT_FALSE(Screen::IsFullScreen());
    EXPECT_EQ(Screen::TakeResizeRequest(), std::nullopt);
}

TEST_F(ScreenTest, DamagedPreferencesGiveTheDefaultsAndAreReplaced) {
    // Three kinds of damage: text cut off midway, sound JSON that is not an object, and an object
    // whose values are out of range.
    for (const char* damaged : {"{\"Screen.Qual", "[1]", R"({"Screen.Quality": "99", "Screen.WindowSize": "0x0"})"}) {
        Files::WriteAtomically(Application::DataFolder() / "preferences.json", damaged);
        Restart();
        EXPECT_EQ(Screen::QualityLevel(), 2) << damaged;
        EXPECT_EQ(Screen::WantedWindowSize(), std::nullopt) << damaged;

        // Letters beyond ASCII, a line break and quotes all have to survive being written and read
        // back, here in place of the damaged file.
        Preferences::SetString("pilot", "Пилот\n\"1\"");
        EXPECT_TRUE(Preferences::Flush());
        Restart();
        EXPECT_EQ(Preferences::GetString("pilot"), "Пилот\n\"1\"");
    }
}

// Needs no engine, since the function works on the text alone.
TEST(ResolutionTest, OnlyAWholeSensibleSizeIsRead) {
    EXPECT_EQ(ParseResolution("540x960"), (Resolution{540, 960}));
    // Missing or extra parts, a sign, a zero size, one far too large and a fraction are each
    // refused whole, with no half-read size.
    for (const char* text : {"", "540", "x960", "540x", "540x960x2", "-540x960", "0x0", "99999x960", "5.4x960"}) {
        EXPECT_EQ(ParseResolution(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace Engine
