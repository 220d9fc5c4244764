/*
 * Feeds SDL events and a virtual gamepad through DeviceEvents and checks what arrives in Input.
 * Poll turns what SDL has queued into input events, and the frame after it makes them visible, so
 * each step polls first and then runs a frame. The tests cover pads that come and go, the choice
 * of key for a letter, and the way from window to screen coordinates.
 */
#include "engine/platform/DeviceEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class DeviceEventsTest : public EngineTest {
protected:
    // The order matters: input polled after the frame would not show until the next one.
    void PollAndRun() {
        Devices.Poll();
        RunFrames();
    }

    // SDL copies the event into its queue, so the address of the parameter is enough.
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        PollAndRun();
    }

    DeviceEvents Devices;
};

TEST_F(DeviceEventsTest, APadCanBePluggedInLateAndPulledOutWhileHeld) {
    // Without this hint SDL drops pad events while no window of the program has the focus, as in a
    // test run.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    PollAndRun();
    // Pads that are really plugged in count too, so the checks compare with this number and not
    // with zero.
    const size_t padsBefore = Input::GamepadNames().size();

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    PollAndRun();
    ASSERT_EQ(Input::GamepadNames().size(), padsBefore + 1);

    // SDL finds a joystick by its instance only once it is open, so this relies on the poll above
    // having opened the new pad.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    // SDL counts an upward stick as negative, while the engine's vertical axis is positive
    // upwards, hence the 1 below.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    PollAndRun();
    EXPECT_TRUE(Input::KeyDown(KeyCode::JoystickButton7));
    EXPECT_EQ(Input::Axis("XboxDPadX"), -1);
    EXPECT_EQ(Input::Axis("VerticalUI"), 1);

    // Pulled out with the buttons and the stick still held. No release events come from the test,
    // so the held state must be cleared with the pad.
    SDL_JoystickDetachVirtual(index);
    PollAndRun();
    EXPECT_EQ(Input::GamepadNames().size(), padsBefore);
    EXPECT_FALSE(Input::KeyHeld(KeyCode::JoystickButton7));
    EXPECT_EQ(Input::Axis("VerticalUI"), 0);
}

TEST_F(DeviceEventsTest, AKeyGoesByItsLatinLetterOrElseByItsPlace) {
    constexpr SDL_Keycode cyrillicTse = 0x446;
    // Both events come from the place of W. A printed z is a Latin letter and wins over the place,
    // while the Cyrillic letter is none, so the place decides and gives W.
    for (auto [printed, expected] : {std::pair<SDL_Keycode, KeyCode>{SDLK_z, KeyCode::Z}, {cyrillicTse, KeyCode::W}}) {
        Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W, .sym = printed}}});
        EXPECT_TRUE(Input::KeyDown(expected)) << KeyName(expected);
    }
}

TEST_F(DeviceEventsTest, ClicksAreMeasuredFromTheScreenBetweenTheBars) {
    // A window 1600 wide shows a screen of 540 by 960 in its middle, with a bar of (1600 - 540) /
    // 2 = 530 on each side.
    Screen::SetWindowSize({1600, 960});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 540, .y = 59}});
    EXPECT_TRUE(Input::KeyDown(KeyCode::Mouse1));
    // x is 540 - 530 = 10. y is turned round, as SDL counts from the top and the engine from the
    // bottom: 959 - 59 = 900.
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 900));
    // The way back must land on the very pixel that was clicked.
    EXPECT_EQ(DeviceEvents::ScreenToWindow({10, 900}), Vec2(540, 59));
}

}  // namespace
}  // namespace Engine
