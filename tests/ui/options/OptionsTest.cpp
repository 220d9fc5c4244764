#include <gmock/gmock.h>

#include "core/settings/UserSettings.h"
#include "engine/input/Cursor.h"
#include "engine/json/Json.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/text/Label.h"
#include "playtest/Sight.h"
#include "support/MenusTest.h"

namespace Korvane {
namespace {

class OptionsTest : public MenusTest {
protected:
    /// Starts the game, as a player would, on the data folder of the last start.
    void Launch() {
        Restart();
        LoadScene("intro");
        Play("await-scene main");
    }

    void OpenOptions() { Play("tap Main menu/Options\n wait 1"); }

    /// Scrolls the tab's list with the wheel until the object shows.
    void Reveal(const std::string& name) {
        for (int notch = 0; notch < 60 && !Playtest::FindObjectOnScreen(name); ++notch) {
            Hand().MoveTo(Hand().Locate("List"));
            Input::Post(WheelEvent{-1});
            RunFrames(3);
        }
        RunSeconds(0.5f);
    }

    void TapOn(const std::string& name) {
        Reveal(name);
        Play("tap " + name);
    }

    /// Clicks a slider's track `offset` pixels right of its middle.
    void Slide(const std::string& row, float offset) {
        Reveal(row + "/Slider");
        Hand().Tap(Hand().Locate(row + "/Slider/Track") + Vec2(offset, 0));
    }

    /// Opens a row's list and takes the item with that text.
    void Choose(const std::string& row, const std::string& item) {
        TapOn(row + "/Choice");
        Play("wait 0.5\n tap-text " + item + "\n wait 0.5");
    }

    static std::string KeyLabel(const std::string& row) { return The<Label>(row + "/Key/Label")->Text(); }

    static UserSettings& Settings() { return UserSettings::Instance(); }
    /// The stored record, as text.
    static std::string StoredSettings() { return ToJson(UserSettings::Reload()).ToText(); }
};

TEST_F(OptionsTest, EveryOptionChangedByHandShowsAndOutlivesARestart) {
    Launch();
    OpenOptions();

    // Game: the cursor's look shows in the sample as the sliders move; the language waits for the tab to close.
    const Ref<Picture> sample = The<Picture>("Preview/Sample");
    const Vec2 sampleSize = sample->Size();
    Choose("Difficulty", "Hard");
    TapOn("Autofire/Toggle");
    TapOn("Highlight/Toggle");
    TapOn("Confine/Toggle");
    Slide("Reticle size", -60);
    Slide("Reticle colour", 50);
    EXPECT_LT(sample->Size().x, sampleSize.x);
    EXPECT_NE(sample->Tint, (Color{1, 1, 1, 1}));
    Choose("Language", "Русский");
    EXPECT_EQ(The<Label>("Language/Label")->Text(), "Language");
    EXPECT_FALSE(Cursor::IsConfined());

    Play("tap Audio tab\n wait 1");
    EXPECT_EQ(Settings().Language, Localizer::Lanuages::Russian);
    EXPECT_TRUE(Cursor::IsConfined());
    Slide("Music", -80);
    Slide("Effects", 70);
    Slide("Guns", -30);
    const float music = Settings().MusicVolume();
    EXPECT_NEAR(The<Slider>("Music/Slider")->Value(), music, 1e-6);

    // Controls: a key and the aim, then the pad as the device, which shows its buttons in place of the keys.
    Play("tap Controls tab\n wait 1");
    TapOn("Forward/Key");
    EXPECT_EQ(KeyLabel("Forward"), "<...>");
    Play("wait 0.5\n key Q\n wait 0.5");
    EXPECT_EQ(KeyLabel("Forward"), "Q");
    TapOn("Mouse aim/Toggle");
    Slide("Mouse speed", 60);
    Slide("Stick speed", -60);
    TapOn("Pad reticle/Toggle");
    EXPECT_TRUE(Playtest::FindObjectOnScreen("Aim assist/Toggle") || World::Find("Aim assist")->IsActiveInHierarchy());
    TapOn("Aim assist/Toggle");

    // Video: the picture at once, the frame rate when it is set, and the window when the tab closes.
    Play("tap Video tab\n wait 1");
    Choose("Quality", "Низкое");
    EXPECT_EQ(Screen::QualityLevel(), 0);
    TapOn("Sync/Toggle");
    EXPECT_FALSE(Screen::UsesVSync());
    Choose("Limit", "60");
    EXPECT_EQ(Screen::FrameRateCap(), 60);
    TapOn("Bloom/Toggle");
    TapOn("Full screen/Toggle");
    Choose("Aspect", "4 : 3");
    Play("tap Game tab\n wait 1");
    EXPECT_FALSE(Screen::IsFullScreen());

    const UserSettings changed = Settings();
    EXPECT_EQ(changed.Difficulty, GameDifficulty::Hard);
    EXPECT_FALSE(changed.UseAutofire);
    EXPECT_TRUE(changed.UseShipHighlight);
    EXPECT_LT(changed.CursorScale, 0.75f);
    EXPECT_GT(changed.CursorColorHue, 0);
    EXPECT_LT(changed.MusicVolume(), GameSettings::DefaultMusicValue);
    EXPECT_EQ(changed.InputProfile.Forward, KeyCode::Q);
    EXPECT_TRUE(changed.InputProfile.UseGamePadCursor);
    EXPECT_FLOAT_EQ(changed.CurrentAspect(), 4.f / 3);
    EXPECT_TRUE(changed.PostprocessingMode);
    EXPECT_FALSE(changed.UseVSync);
    EXPECT_EQ(changed.MaxFramerate, 60);
    EXPECT_FALSE(changed.FullscreenMode);

    Play("pad 1\n wait 1");
    const std::string stored = StoredSettings();
    EXPECT_EQ(ToJson(changed).ToText(), stored);
    Launch();
    // All but the frame rate: a start runs in step with the display.
    UserSettings restarted = changed;
    restarted.UseVSync = true;
    EXPECT_EQ(ToJson(Settings()).ToText(), ToJson(restarted).ToText());
    EXPECT_EQ(Settings().InputProfile.Forward, KeyCode::Q);
    EXPECT_EQ(Screen::QualityLevel(), 0);
    EXPECT_TRUE(Screen::UsesVSync());
    EXPECT_FALSE(Screen::IsFullScreen());
    EXPECT_TRUE(Cursor::IsConfined());
    OpenOptions();
    EXPECT_EQ(The<Label>("Language/Label")->Text(), "Язык");
    EXPECT_EQ(The<Label>("Difficulty/Choice/Value")->Text(), "Высокая");
    EXPECT_FALSE(The<Toggle>("Autofire/Toggle")->Value());
    EXPECT_NEAR(The<Slider>("Reticle size/Slider")->Value(), changed.CursorScale, 1e-6);
    Play("tap Audio tab\n wait 1");
    EXPECT_NEAR(The<Slider>("Music/Slider")->Value(), music, 1e-6);
    Play("tap Controls tab\n wait 1");
    EXPECT_EQ(KeyLabel("Forward"), "Q");
    Play("tap Video tab\n wait 1");
    EXPECT_EQ(The<Label>("Aspect/Choice/Value")->Text(), "4 : 3");
    EXPECT_TRUE(The<Toggle>("Sync/Toggle")->Value());
}

TEST_F(OptionsTest, EscapeCallsOffACaptureAndLeavesTheKeyAndTheScreen) {
    Launch();
    OpenOptions();
    Play("tap Controls tab\n wait 1");
    TapOn("Fire/Key");
    EXPECT_EQ(KeyLabel("Fire"), "<...>");
    Play("wait 0.5\n key Escape\n wait 0.5");
    EXPECT_EQ(KeyLabel("Fire"), "Space");
    EXPECT_EQ(Settings().InputProfile.Fire, KeyCode::Space);
    EXPECT_TRUE(Playtest::FindObjectOnScreen("Controls tab")) << "the Escape closed the options too";

    // The next capture works as the first would have, and another press lands on the new key.
    TapOn("Fire/Key");
    Play("wait 0.5\n key F\n wait 0.5");
    EXPECT_EQ(KeyLabel("Fire"), "F");
    EXPECT_EQ(UserSettings::Reload().InputProfile.Fire, KeyCode::F);
}

// Each start runs in step with the display, and the video tab says so; a limit holds from when it is set until the
// game ends.
TEST_F(OptionsTest, TheFrameRateShownIsTheOneInForce) {
    const auto expectShownInForce = [](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(The<Toggle>("Sync/Toggle")->Value(), Screen::UsesVSync());
        EXPECT_EQ(The<Button>("Limit/Choice")->IsEnabled(), !Screen::UsesVSync());
        if (!Screen::UsesVSync()) {
            EXPECT_EQ(The<Label>("Limit/Choice/Value")->Text(), std::to_string(Screen::FrameRateCap()));
        }
    };
    for (int start = 0; start < 2; ++start) {
        Launch();
        OpenOptions();
        Play("tap Video tab\n wait 1");
        EXPECT_TRUE(Screen::UsesVSync());
        expectShownInForce("at the start");

        TapOn("Sync/Toggle");
        EXPECT_FALSE(Screen::UsesVSync());
        expectShownInForce("with the sync off");
        Choose("Limit", "60");
        EXPECT_EQ(Screen::FrameRateCap(), 60);
        expectShownInForce("with a limit of 60");

        // Another tab and back shows the same.
        Play("tap Game tab\n wait 1\n tap Video tab\n wait 1");
        expectShownInForce("back on the tab");
        Play("pad 1\n wait 1");
    }
    EXPECT_EQ(UserSettings::Reload().MaxFramerate, 60);
}

// A limit that no window can keep to, from a settings file written by hand, is named in a warning; the options show
// the one put in its place, which is the one in force once the sync is off, and nothing else is lost.
TEST_F(OptionsTest, AnOddFrameRateLimitIsToldAndReplaced) {
    const std::pair<int, int> cases[] = {{-5, 10}, {0, 10}, {3, 10}, {100000, 1000}};
    for (const auto& [stored, offered] : cases) {
        SCOPED_TRACE(stored);
        Launch();
        Settings().MaxFramerate = stored;
        Settings().Difficulty = GameDifficulty::Hard;
        Settings().Save();
        TakeWarnings();
        Launch();
        const auto warnings = TakeWarnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings.front(), testing::HasSubstr(fmt::format("limit of {} frames", stored)));

        OpenOptions();
        Play("tap Video tab\n wait 1");
        TapOn("Sync/Toggle");
        EXPECT_EQ(The<Label>("Limit/Choice/Value")->Text(), std::to_string(offered));
        EXPECT_EQ(Screen::FrameRateCap(), offered);
        Play("pad 1\n wait 1");
        EXPECT_EQ(UserSettings::Reload().Difficulty, GameDifficulty::Hard);
    }
}

// The window stands on end, so an aspect of 4 : 3 is a window three wide and four high; only shapes that the game fills
// without bars are offered.
TEST_F(OptionsTest, TheAspectShapesTheWindow) {
    Launch();
    OpenOptions();
    Play("tap Video tab\n wait 1");
    // Full screen takes the display: the window's shape and size are greyed until it is off.
    for (const char* row : {"Aspect/Choice", "Resolution/Choice"}) EXPECT_FALSE(The<Button>(row)->IsEnabled()) << row;
    TapOn("Full screen/Toggle");
    for (const char* row : {"Aspect/Choice", "Resolution/Choice"}) EXPECT_TRUE(The<Button>(row)->IsEnabled()) << row;
    EXPECT_THAT(The<PopupList>("Aspect/Choice")->Items(), testing::ElementsAre("16 : 9", "16 : 10", "4 : 3", "3 : 2"));

    const std::pair<const char*, float> shapes[] = {{"4 : 3", 4.f / 3}, {"3 : 2", 1.5f}, {"16 : 10", 1.6f}};
    for (const auto& [aspect, heightOverWidth] : shapes) {
        SCOPED_TRACE(aspect);
        Choose("Aspect", aspect);
        const auto& sizes = The<PopupList>("Resolution/Choice")->Items();
        ASSERT_FALSE(sizes.empty());
        for (const std::string& text : sizes) {
            std::string compact = text;
            std::erase(compact, ' ');
            const auto size = ParseResolution(compact);
            ASSERT_TRUE(size) << text;
            EXPECT_NEAR(float(size->Height) / size->Width, heightOverWidth, 0.01f) << text;
        }

        // Leaving the tab makes the window that shape, and the game fills it.
        Play("tap Game tab\n wait 1");
        const auto wanted = Screen::TakeResizeRequest();
        ASSERT_TRUE(wanted);
        EXPECT_NEAR(float(wanted->Height) / wanted->Width, heightOverWidth, 0.01f);
        Screen::SetWindowSize(*wanted);
        RunFrames(2);
        EXPECT_EQ(Screen::Viewport(), (PixelBox{0, 0, wanted->Width, wanted->Height}));
        Play("tap Video tab\n wait 1");
        EXPECT_EQ(The<Label>("Aspect/Choice/Value")->Text(), aspect);
        EXPECT_EQ(The<Label>("Resolution/Choice/Value")->Text(), fmt::format("{} x {}", wanted->Width, wanted->Height));
    }
}

// A window that the player has dragged to a shape that is not on offer shows its size, and keeps it when the tab is
// only looked at; choosing a shape gives it that shape.
TEST_F(OptionsTest, ALookAtTheVideoTabLeavesAWindowShapedByHandAlone) {
    Launch();
    OpenOptions();
    Play("tap Video tab\n wait 1");
    TapOn("Full screen/Toggle");
    Play("tap Game tab\n wait 1");
    Screen::TakeResizeRequest();
    Screen::SetWindowSize({650, 1000});
    RunFrames(2);

    Play("tap Video tab\n wait 1");
    EXPECT_EQ(The<Label>("Resolution/Choice/Value")->Text(), "650 x 1000");
    Play("tap Game tab\n wait 1");
    EXPECT_EQ(Screen::TakeResizeRequest(), std::nullopt) << "a look at the tab changed the window";

    Play("tap Video tab\n wait 1");
    Choose("Aspect", "3 : 2");
    EXPECT_THAT(The<PopupList>("Resolution/Choice")->Items(), testing::Not(testing::Contains("650 x 1000")));
    Play("tap Game tab\n wait 1");
    const auto wanted = Screen::TakeResizeRequest();
    ASSERT_TRUE(wanted);
    EXPECT_NEAR(float(wanted->Height) / wanted->Width, 1.5f, 0.01f);
}

// Filling a tab's controls from odd values must not write the controls' own idea of them back.
TEST_F(OptionsTest, VisitingEveryTabUntouchedChangesNoSetting) {
    Launch();
    InputProfile& profile = Settings().InputProfile;
    profile.RightStickSense = 9;
    profile.MouseSense = 7.5f;
    Settings().CursorScale = 1.6f;
    Settings().MaxFramerate = 75;
    Settings().SetCurrentAspect(1.4f);
    Settings().SetMusicVolume(0.37f);
    Settings().Save();
    Launch();
    const std::string before = ToJson(Settings()).ToText();

    OpenOptions();
    for (const char* tab : {"Audio tab", "Controls tab", "Video tab", "Game tab"})
        Play(fmt::format("tap {}\n wait 1", tab));
    Play("pad 1\n wait 1");
    EXPECT_EQ(StoredSettings(), before);
    EXPECT_FLOAT_EQ(Settings().InputProfile.RightStickSense, 9);
}

}  // namespace
}  // namespace Korvane
