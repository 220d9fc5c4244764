#include <SDL.h>

#include "core/settings/UserSettings.h"
#include "engine/platform/DeviceEvents.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/input/Interface.h"
#include "playtest/Sight.h"
#include "support/MenusTest.h"

namespace Korvane {
namespace {

/// Plays with nothing but a gamepad: a virtual one of the device layer, read as the window reads a real one.
class GamepadJourneyTest : public MenusTest {
public:
    ~GamepadJourneyTest() override {
        SDL_JoystickDetachVirtual(_index);
        _devices.Poll();
    }

protected:
    /// Plugs the pad in, once the game that is to see it has begun.
    void PlugInPad() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        Step();
        _index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        // The game opens it as it hears of it.
        Step();
        _pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(_index));
        ASSERT_TRUE(_pad);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _devices.Poll();
            RunFrames();
        }
    }

    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(_pad, button, SDL_PRESSED);
        Step(3);
        SDL_JoystickSetVirtualButton(_pad, button, SDL_RELEASED);
        Step(30);
    }

    void Stick(SDL_GameControllerAxis axis, float value) {
        SDL_JoystickSetVirtualAxis(_pad, axis, static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX));
    }

    /// Steers the pointer with the left stick onto the visible object of that name.
    void PointAt(const std::string& name) {
        bool isThere = false;
        for (int frame = 0; frame < 60 * 20 && !isThere; ++frame) {
            const auto target = Playtest::FindObjectOnScreen(name);
            ASSERT_TRUE(target) << "nothing shows as " << name;
            const Vec2 away = *target - Input::MousePosition();
            isThere = Length(away) < 6;
            // The pointer moves whole pixels, so a gentle push would not move it at all.
            const Vec2 push = isThere ? Vec2(0) : Normalized(away) * std::clamp(Length(away) / 16, 0.7f, 1.f);
            Stick(SDL_CONTROLLER_AXIS_LEFTX, push.x);
            Stick(SDL_CONTROLLER_AXIS_LEFTY, -push.y);
            Step();
        }
        ASSERT_TRUE(isThere) << "the pointer did not reach " << name << " but stopped at " << Input::MousePosition().x
                             << ", " << Input::MousePosition().y << " with the stick at "
                             << Input::Axis("HorizontalUI");
        Step(10);
    }

    void Click(const std::string& name) {
        PointAt(name);
        Press(SDL_CONTROLLER_BUTTON_A);
    }

    bool AwaitScene(const std::string& scene) {
        for (int frame = 0; frame < 60 * 120; ++frame) {
            if (Scenes::ActiveName() == scene && !Playtest::IsSceneCovered()) return true;
            Step();
        }
        return false;
    }

    bool Shows(const std::string& name) const { return Playtest::FindObjectOnScreen(name).has_value(); }

    static int StorageCount() { return static_cast<int>(SaveData::Instance().GetPlayerData(0).Storage.size()); }

private:
    DeviceEvents _devices;
    int _index = -1;
    SDL_Joystick* _pad = nullptr;
};

TEST_F(GamepadJourneyTest, GoesFromTheMainMenuThroughTheOptionsMapAndHangarToALevel) {
    Restart();
    PlugInPad();
    LoadScene("intro");
    ASSERT_TRUE(AwaitScene("main"));
    ASSERT_EQ(Input::GamepadNames().size(), 1u);

    // The options: a tab, and a slider that the right stick moves under the pointer; B leaves.
    Click("Main menu/Options");
    Click("Audio tab");
    const float music = UserSettings::Instance().MusicVolume();
    PointAt("Music/Slider");
    Stick(SDL_CONTROLLER_AXIS_RIGHTX, 1);
    Step(60);
    Stick(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    Step();
    EXPECT_GT(UserSettings::Instance().MusicVolume(), music);
    Click("Controls tab");
    Press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(Shows("Modes/Campaign"));

    // B closes the campaign's dialog, one step back at a time as everywhere.
    Click("Modes/Campaign");
    ASSERT_TRUE(Shows("Play"));
    Press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_FALSE(Shows("Play"));

    Click("Modes/Campaign");
    Click("Play");
    ASSERT_TRUE(AwaitScene("lobby"));
    Step(120);

    // The map: the direction pad picks a mission, the left bumper opens the hangar.
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    Step(60);
    if (Shows("Dismiss")) Click("Dismiss");

    // The hangar: X builds the blueprint under the pointer, A fits the item, and X on another asks to take it apart.
    const int stored = StorageCount();
    PointAt("ScattergunBlueprint");
    Press(SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(StorageCount(), stored + 1) << "X built nothing";
    Click("Scattergun");
    EXPECT_TRUE(World::Find("NoseSlot/Scattergun")) << "A fitted nothing";
    EXPECT_EQ(StorageCount(), stored);

    PointAt("BucklerBlueprint");
    Press(SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(StorageCount(), stored + 1);

    const auto components = SaveData::Instance().GetPlayerData(0).Components;
    PointAt("Buckler");
    Press(SDL_CONTROLLER_BUTTON_X);
    ASSERT_TRUE(Shows("Confirm")) << "X asked nothing";
    Click("Confirm");
    Step(60);
    EXPECT_EQ(StorageCount(), stored) << "the item was not taken apart";
    EXPECT_NE(SaveData::Instance().GetPlayerData(0).Components, components);

    // Y opens the materia panel, and B closes it and then leaves the hangar for the map.
    Press(SDL_CONTROLLER_BUTTON_Y);
    ASSERT_TRUE(Shows("CloseSpender"));
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(Shows("CloseSpender"));
    EXPECT_TRUE(Shows("Deconstructor"));
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(Shows("Launch")) << "B did not go back to the map";

    // Start opens the menu over the map, and B closes it again.
    Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(Shows("OpenOptions"));
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(Shows("OpenOptions"));

    // Back on the map, A on the launch button starts the chosen mission.
    ASSERT_TRUE(AwaitScene("lobby"));
    Step(60);
    Click("Launch");
    for (int frame = 0; frame < 60 * 120 && !Scenes::ActiveName().starts_with("Level"); ++frame) Step();
    EXPECT_TRUE(Scenes::ActiveName().starts_with("Level ")) << Scenes::ActiveName();
}

/// The hangar, opened with the pad, with nothing stored but a gatling and the nose slot empty for it.
class LastStoredItemTest : public GamepadJourneyTest {
protected:
    void SetUp() override {
        GamepadJourneyTest::SetUp();
        auto& player = SaveData::Instance().GetPlayerData(0);
        player.ResetStorage();
        player.Equipped[3] = -1;
        player.AddToStorage(41);
        EnterLobby();
        PlugInPad();
        Step(120);
        Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
        Step(60);
        if (Shows("Dismiss")) Click("Dismiss");
        ASSERT_TRUE(Shows("Storage/List/Content/Gatling"));
    }

    /// With the shelf bare, the pad's focus is on the shelf's own section, so the pad can go on from there.
    static void ExpectTheShelfFocused() {
        ASSERT_EQ(StorageCount(), 0);
        const auto focused = Interface::Hovered();
        ASSERT_TRUE(focused) << "nothing has the focus";
        EXPECT_EQ(focused->Name(), "All");
        EXPECT_EQ(focused->Parent()->Name(), "Filters");
    }
};

TEST_F(LastStoredItemTest, FittingItPutsTheFocusOnTheShelf) {
    Click("Gatling");
    ASSERT_TRUE(World::Find("NoseSlot/Gatling")) << "A fitted nothing";
    ExpectTheShelfFocused();
}

TEST_F(LastStoredItemTest, TakingItApartPutsTheFocusOnTheShelf) {
    PointAt("Gatling");
    Press(SDL_CONTROLLER_BUTTON_X);
    ASSERT_TRUE(Shows("Confirm")) << "X asked nothing";
    Click("Confirm");
    Step(60);
    ASSERT_FALSE(Shows("Gatling")) << "the item was not taken apart";
    ExpectTheShelfFocused();
}

}  // namespace
}  // namespace Korvane
