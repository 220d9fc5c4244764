/*
 * Checks the flow between level, lobby and menus: which scene follows, how fast time runs and
 * which flags survive the change. Tests enter an empty level, call the controllers as the game
 * would, run a few frames or seconds and read the shared GameManager, the time scale or the active
 * scene. That shared state outlives a scene, which is why leftovers from the level are looked for
 * in the lobby.
 */
#include "engine/scene/Scenes.h"
#include "flow/game/PauseController.h"
#include "flow/level/SceneController.h"
#include "support/LevelTest.h"

namespace Korvane {
namespace {

class GameFlowTest : public LevelTest {
protected:
    GameFlowTest() {
        for (const std::string scene : {"main", "lobby", "ArenaHangar", "Video"})
            Provide("Scenes/" + scene, "children: []");
    }

    // Gives the game a few frames to react, since the scale need not change in the very call that
    // causes it.
    float TimeScaleSoon() {
        RunFrames(3);
        return Time::Scale();
    }
};

TEST_F(GameFlowTest, TimeSlowsOnlyWhileThePlayerHasLetGoInALevel) {
    EnterEmptyLevel();
    GameManager::Instance()->TimeScaleOnFingerUp = 0.2f;
    EXPECT_FLOAT_EQ(TimeScaleSoon(), 0.2f);
    Player().Down(Screen::Size() / 2.f);
    EXPECT_EQ(TimeScaleSoon(), 1);
    Player().Up();
    EXPECT_FLOAT_EQ(TimeScaleSoon(), 0.2f);

    // The finger is still up here, so a scale of 1 shows that the departure overrides the
    // slowdown.
    SceneController::Instance()->SendStation();
    EXPECT_EQ(TimeScaleSoon(), 1) << "on the way out";
    EnterEmptyScene("Arena");
    EXPECT_EQ(TimeScaleSoon(), 1) << "in the arena";
}

TEST_F(GameFlowTest, LeavingDuringTheFlyOffLeavesNoFlagRaised) {
    EnterEmptyLevel();
    const auto game = GameManager::Instance();
    SceneController::Instance()->SendStation();
    // Raised by hand to stand for a fly-off in progress; leaving has to lower them again.
    game->SetIsShowLevelEnded(true);
    game->SetIsShipMovedOnStart(true);

    Level()->BackToLobby(0, true);
    RunSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "lobby");
    EXPECT_FALSE(game->IsShipMovedOnStart() || game->IsShipMovedOnEnd() || game->IsShowLevelEnded());
    EXPECT_FALSE(Level()) << "nothing may bring a level's controller back in the lobby";
}

TEST_F(GameFlowTest, APauseStopsTimeAndGivesItBackEvenWithoutAShip) {
    EnterEmptyLevel();
    // Pausing and resuming must not depend on a ship being there. The frame that follows lets the
    // destruction take effect.
    PlayerShip()->Object().Destroy();
    RunFrames();

    PauseController pause;
    GameManager::Instance()->SetIsPausedInGameMenu(true);
    pause.PauseGame();
    RunSeconds(0.3f);
    EXPECT_EQ(Time::Scale(), 0);
    pause.ResumeGame();
    EXPECT_EQ(TimeScaleSoon(), 1);
}

TEST_F(GameFlowTest, TheWayOutOfALevelDependsOnHowItIsLeft) {
    struct Case {
        const char* Level;
        bool FromMenu;
        const char* Next;
    };
    // A won Level 20 leads on to the video, but not when it is left through the menu; Level 19
    // goes straight to the lobby.
    for (const auto& [level, fromMenu, next] :
         {Case{"Level 20", false, "Video"}, {"Level 20", true, "lobby"}, {"Level 19", false, "lobby"}}) {
        EnterEmptyLevel("[]", level);
        Level()->EndLevel(true);
        Level()->BackToLobby(0, fromMenu);
        RunSeconds(2);
        EXPECT_EQ(Scenes::ActiveName(), next) << level << ", from the menu: " << fromMenu;
    }

    EnterEmptyLevel();
    Level()->ExitGame();
    RunSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "main");
    EXPECT_TRUE(GameManager::Instance()->IsNoneMode());
}

TEST_F(GameFlowTest, EnemiesAimAtTheNearestDecoyBeforeTheShip) {
    EnterEmptyLevel();
    const auto left = Spawn("position: [-9, 15]");
    const auto right = Spawn("position: [9, 15]");
    Level()->RegisterTarget(left);
    Level()->RegisterTarget(right);

    // Both decoys are equally far from (0, 0), so the order of registration decides. From x = 1
    // the right one is 8 away sideways and the left one 10.
    EXPECT_EQ(Level()->GetNearestTargetTransform({0, 0}), left) << "the first among equals";
    EXPECT_EQ(Level()->GetNearestTargetTransform({1, 0}), right);
    // With a limit of 10 neither decoy at y = 15 qualifies, and the ship is what remains.
    EXPECT_EQ(Level()->GetNearestTargetTransform({1, 0}, 10), &PlayerShip()->Object()) << "both are too high up";
    // It is destroyed without being unregistered, so the search has to pass over a target that is
    // gone.
    right->Destroy();
    RunFrames();
    EXPECT_EQ(Level()->GetNearestTargetTransform({1, 0}), left);
}

}  // namespace
}  // namespace Korvane
