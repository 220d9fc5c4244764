/*
 * Posts input events and runs frames, then checks what a game would read from Input in each frame.
 * Events are queued and shared out over frames: a change that would hide an earlier one in the
 * same frame waits for the next. The tests therefore step frame by frame and compare keys,
 * fingers, axes and the cursor after each step.
 */
#include "engine/input/Input.h"

#include "engine/input/Cursor.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using enum FingerPhase;

class InputTest : public EngineTest {
protected:
    // Queues the events in the order given and lets a frame take them in. An empty list simply
    // lets a frame pass.
    void Feed(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Post(event);
        RunFrames();
    }

    // A failed EXPECT does not stop the test, so with no fingers this returns a blank one and
    // never reads the front of an empty list.
    static Finger OnlyFinger() {
        EXPECT_EQ(Input::Fingers().size(), 1u);
        return Input::Fingers().empty() ? Finger() : Input::Fingers().front();
    }
};

TEST_F(InputTest, PressesQuickerThanAFrameAreEachSeen) {
    Input::PostPress(KeyCode::Space);
    // Two full presses wait at once. Each down and each up gets a frame of its own, so the frames
    // read v, ^, v, ^ and then nothing.
    Input::PostPress(KeyCode::Space);
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        seen += Input::KeyDown(KeyCode::Space) ? 'v' : Input::KeyUp(KeyCode::Space) ? '^' : '.';
    }
    EXPECT_EQ(seen, "v^v^.");
}

TEST_F(InputTest, AHeldKeyGoesDownOnceThoughItRepeats) {
    Feed({KeyEvent{KeyCode::Q, true}});
    // A repeat for a key that is already held keeps it held but is no new press.
    Feed({KeyEvent{KeyCode::Q, true}});
    EXPECT_TRUE(Input::KeyHeld(KeyCode::Q));
    EXPECT_FALSE(Input::KeyDown(KeyCode::Q));
}

TEST_F(InputTest, KeysKeepTheNumbersThatSettingsStore) {
    // Stored settings hold these numbers, so changing a code would turn a player's saved key into
    // another one. Both directions are checked, number to name and name to number.
    for (auto [code, name] : {std::pair{32, "Space"},
                              {53, "Alpha5"},
                              {113, "Q"},
                              {270, "KeypadPlus"},
                              {273, "UpArrow"},
                              {276, "LeftArrow"},
                              {293, "F12"},
                              {308, "LeftAlt"},
                              {324, "Mouse1"},
                              {337, "JoystickButton7"}}) {
        EXPECT_EQ(KeyName(KeyCode{code}), name);
        EXPECT_EQ(FindKey(name), KeyCode{code});
    }
    // Numbers outside the known codes, as a damaged setting may give, must be ignored both when
    // posted and when asked for.
    for (int damaged : {-5, 9999}) {
        Feed({KeyEvent{KeyCode{damaged}, true}});
        EXPECT_FALSE(Input::KeyHeld(KeyCode{damaged}));
    }
}

TEST_F(InputTest, TheMouseFingerBeginsWhereItWasPressedAndKeepsMovingOnceMoved) {
    Feed({MouseMoveEvent{{10, 20}}, KeyEvent{KeyCode::Mouse0, true}});
    EXPECT_EQ(OnlyFinger().Phase, Began);
    Feed({});
    EXPECT_EQ(OnlyFinger().Phase, Resting);
    Feed({MouseMoveEvent{{12, 20}}, MouseMoveEvent{{15, 22}}});
    // Moves within one frame add up: from (10, 20) by way of (12, 20) to (15, 22) is (5, 2).
    EXPECT_EQ(OnlyFinger().Delta, Vec2(5, 2));
    Feed({});
    // Nothing moved in this frame, yet the mouse finger stays Moved. A real finger goes back to
    // Resting, as the next test shows.
    EXPECT_EQ(OnlyFinger().Phase, Moved);

    // A second, very quick click and a flick, all within one frame.
    Feed({KeyEvent{KeyCode::Mouse0, false}, MouseMoveEvent{{50, 50}}, KeyEvent{KeyCode::Mouse0, true},
          MouseMoveEvent{{90, 90}}});
    // The release ends the finger, and what follows it in the queue waits, so Ended is seen before
    // the next Began.
    EXPECT_EQ(OnlyFinger().Phase, Ended);
    // Still the place of the release, not yet touched by the later moves.
    EXPECT_EQ(OnlyFinger().Position, Vec2(15, 22));
    Feed({});
    EXPECT_EQ(OnlyFinger().Phase, Began);
    // The new finger begins where it was pressed, and the flick to (90, 90) waits for a later
    // frame.
    EXPECT_EQ(OnlyFinger().Position, Vec2(50, 50));
}

TEST_F(InputTest, RealFingersRestAndKeepTheirOrder) {
    using enum TouchEvent::Kind;
    // Finger 7 lands before finger 3 and stays first, so the order is that of landing and not of
    // Id.
    Feed({TouchEvent{Down, 7, {1, 1}}, TouchEvent{Down, 3, {2, 2}}, TouchEvent{Move, 7, {5, 5}}});
    ASSERT_EQ(Input::Fingers().size(), 2u);
    // The move came in the same frame as the landing and is held back, so the finger is first seen
    // where it landed.
    EXPECT_EQ(Input::Fingers()[0].Position, Vec2(1, 1));
    Feed({});
    EXPECT_EQ(Input::Fingers()[0].Phase, Moved);
    Feed({});
    EXPECT_EQ(Input::Fingers()[0].Phase, Resting);
    Feed({TouchEvent{Up, 7, {5, 5}}});
    // One frame shows the finger as it lifts, and after the next it is gone.
    Feed({});
    EXPECT_EQ(OnlyFinger().Id, 3);
    EXPECT_FALSE(Input::IsMouseInUse());
}

TEST_F(InputTest, AxesFollowSticksKeysAndTheOnScreenStick) {
    Feed({PadAxisEvent{PadAxis::LeftX, 0.5f}});
    EXPECT_EQ(Input::Axis("Horizontal"), 0.5f);
    Feed({KeyEvent{KeyCode::LeftArrow, true}});
    // A held key wins over the stick and gives the full -1.
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    // This axis does not follow the arrow key, so it still shows the stick.
    EXPECT_EQ(Input::Axis("HorizontalUI"), 0.5f);
    Feed({NamedAxisEvent{"HorizontalUI", -0.25f}});
    EXPECT_EQ(Input::Axis("HorizontalUI"), -0.25f);
    // A zero from the on-screen stick hands the axis back to the pad, which is still at 0.5.
    Feed({NamedAxisEvent{"HorizontalUI", 0}});
    EXPECT_EQ(Input::Axis("HorizontalUI"), 0.5f);

    // An unknown axis reads as 0 and logs an error that names it.
    EXPECT_EQ(Input::Axis("Sideways"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Sideways")));
}

TEST_F(InputTest, TheCursorCannotBeMovedOffTheScreen) {
    Cursor::MoveTo({-40, 5000});
    RunFrames();
    // Each coordinate is clamped by itself: -40 to 0, and 5000 to 959, the last row of a screen
    // 960 high.
    EXPECT_EQ(Input::MousePosition(), Vec2(0, 959));
}

}  // namespace
}  // namespace Engine
