/*
 * Checks the stage around the ship: the walls that hold it on screen, the scroll and its changes
 * of pace, the spawned scenery and the camera's effects. Most tests enter an empty level, cause
 * one event and sample the result at chosen moments. The scenery test needs only a spawned layer
 * of its own.
 */
#include "core/events/SignalProvider.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenEffects.h"
#include "flow/camera/CameraController.h"
#include "flow/level/SceneController.h"
#include "flow/stage/ScrollableController.h"
#include "support/LevelTest.h"

namespace Korvane {
namespace {

using StageTest = LevelTest;

TEST_F(StageTest, TheWallsStopTheShipInEachCornerOfEveryScreen) {
    for (const Resolution size : {Resolution{540, 960}, {540, 1200}, {768, 1024}}) {
        Screen::SetWindowSize(size);
        EnterEmptyLevel();
        // The width in world units is the same on every screen and the height follows from the
        // shape: 540 by 960 gives 38.4, and 768 by 1024 gives 28.8.
        EXPECT_NEAR(Camera::Main()->View().Width(), 21.6f, 0.01f);

        for (const Vec2 corner : {Vec2{0, 0}, {1, 1}, {0, 1}, {1, 0}}) {
            auto player = Player();
            // Keeps the stroke a tenth of the screen away from the edges. For corner {1, 0} at 540
            // by 960 it runs from (54, 864) to (486, 96).
            const Vec2 to = (0.1f + 0.8f * corner) * Screen::Size();
            for (int stroke = 0; stroke < 3; ++stroke) player.Drag(Screen::Size() - to, to);
            const Vec2 ship = Camera::Main()->WorldToViewport(PlayerShip()->Object().Position());
            EXPECT_TRUE((Rect{{0, 0}, {1, 1}}).Contains(ship) && Distance(ship, corner) < 0.15f)
                << size.Height << ": " << ship.x << ", " << ship.y;
        }
    }
}

TEST_F(StageTest, APaceChangeRampsTheScrollOnceItReachesTheScreen) {
    EnterEmptyLevel("[{from: Levels/PaceChange, position: [0, 40], ScrollTimeTrigger: {ScrollSpeed: 0.5}}]");
    const auto scroll = SceneController::Instance()->ScrollableBackground()->Get<ScrollableController>();

    ASSERT_TRUE(RunUntil([&] { return scroll->TimeScale < 1; }, 10));
    // The trigger was placed 40 above the scroll's origin, so this sum is its present height, some
    // 2.5 units above the top of the view.
    EXPECT_NEAR(scroll->Object().Position().y + 40, Camera::Main()->View().Max.y + 2.5f, 0.3f);
    RunSeconds(1);
    // Halfway from 1 to 0.5 after one second, so the ramp is even and takes two. The exact check
    // later requires it to stop on the target.
    EXPECT_NEAR(scroll->TimeScale, 0.75f, 0.02f);
    RunSeconds(2);
    EXPECT_EQ(scroll->TimeScale, 0.5f);
}

TEST_F(StageTest, SceneryOfEveryKindComesAndIsClearedAway) {
    Provide("First", "{}");
    Provide("Last", "{}");
    const auto layer = Spawn(R"(
ScrollableController: {ScrollSpeed: 10, MoveDown: true}
WorldSpawner:
  {DurationBetweenSpawn: 0.1, SpawnLine: [5, 20], DestructionLine: -20, ObjectsToSpawn: [{Prefab: First}, {Prefab: Last}]})");
    RunSeconds(30);
    EXPECT_TRUE(layer->FindChild("First(Clone)") && layer->FindChild("Last(Clone)"));
    // One object each 0.1 seconds makes about 300 in half a minute, so fewer than 75 left means
    // that old ones are removed.
    EXPECT_LT(layer->ChildCount(), 75);
}

TEST_F(StageTest, TheCameraRecoversFromShakesAndFromAnInterruptedBlur) {
    EnterEmptyLevel();
    const auto camera = CameraController::Instance();
    SignalProvider::ShakeScreenSignal().Dispatch(2, 0.5f);
    RunFrames(3);
    EXPECT_NE(camera->Object().Position().y, 0);
    // Sent while the camera is still displaced. It must neither prolong the shake nor leave an
    // offset behind.
    SignalProvider::ShakeScreenSignal().Dispatch(2, 5);
    RunSeconds(0.6f);
    EXPECT_EQ(camera->Object().Position().y, 0);

    const auto blur = camera->Object().Get<BlurEffect>();
    // Read before the first blur, as the measure of a complete one. The second show interrupts the
    // hide and must still reach this value, not the partly grown one.
    const float full = blur->Spread;
    camera->ShowBlur();
    RunFrames(2);
    camera->HideBlur();
    camera->ShowBlur();
    RunSeconds(1);
    EXPECT_EQ(blur->Spread, full);
}

}  // namespace
}  // namespace Korvane
