/*
 * Ends levels by victory, defeat and flight and checks the result shown, the stars, and what is
 * written to the save. The fixture listens to the signal that opens the end dialog and records the
 * outcomes in Results, so a test can tell when a level has ended, how, and how often. Saved values
 * are read after a reload, which shows that they were stored and not merely changed in memory.
 */
#include <limits>

#include "combat/enemies/EnemyBase.h"
#include "core/events/SignalProvider.h"
#include "core/player/PlayerDataFasade.h"
#include "core/records/SaveData.h"
#include "core/services/ServiceLocator.h"
#include "engine/render/Camera.h"
#include "flow/level/SceneController.h"
#include "flow/results/VictoryController.h"
#include "support/LevelTest.h"
#include "ui/endlevel/LevelEndResult.h"
#include "ui/hud/MateriaCounterView.h"
#include "ui/widgets/LabelCounterEffect.h"

namespace Korvane {
namespace {

class LevelEndTest : public LevelTest, public Tracked {
protected:
    LevelEndTest() {
        SignalProvider::ShowLevelendDialogSignal().AddListener(
            this, [this](const UI::Ingame::Endlevel::LevelEndResult& result) { Results.push_back(result.IsVictory); });
    }

    /// Plays a level of ten announced enemies, of which `kills` die, collecting seven materia.
    void Play(int kills, bool isVictory) {
        // The spawner sits far up at y = 900, so its ten enemies count towards the total without
        // appearing; the kills come from scouts created here.
        EnterEmptyLevel("[{position: [0, 900], EnemySpawner: {Prefab: Enemies/Race1/Scout, Amount: 10}}]");
        for (int i = 0; i < kills; ++i)
            Instantiate(Assets::Load<Template>("Enemies/Race1/Scout"))->Get<EnemyBase>()->Kill();
        // Seven in all: the five sent with true count in full, and of the four sent with false
        // every other one does, 5 + 2.
        for (int i = 0; i < 5; ++i) SignalProvider::OnMateriaCollectedSignal().Dispatch(true);
        for (int i = 0; i < 4; ++i) SignalProvider::OnMateriaCollectedSignal().Dispatch(false);
        Level()->EndLevel(isVictory);
    }

    std::vector<bool> Results;
};

TEST_F(LevelEndTest, OnlyAThreeStarVictoryEarnsTheBonusAndOnlyTheBestResultIsKept) {
    struct Case {
        int Kills;
        bool IsVictory;
        int Stars, Materia;
        float Stored;
    };
    // The rows build on one save. The stored figure is the share of the ten enemies killed: 4
    // kills do not lower the 80, a defeat with 10 does not raise it, and 12 kills stop at 100. Of
    // seven materia a defeat pays half, rounded down to 3, and three stars add half, rounded up to
    // 11 in total.
    for (const auto& [kills, isVictory, stars, materia, stored] : {Case{3, true, VictoryController::NoStars, 7, 30},
                                                                   {8, true, 2, 7, 80},
                                                                   {4, true, 1, 7, 80},
                                                                   {10, false, 3, 3, 80},
                                                                   {9, true, 3, 11, 90},
                                                                   {12, true, 3, 11, 100}}) {
        const int before = SaveData::Instance().GetPlayerData(0).Materia;
        Play(kills, isVictory);
        EXPECT_EQ(VictoryController::Instance()->GetCountStars(), stars) << kills;
        SaveData& saved = SaveData::Reload();
        EXPECT_EQ(saved.GetPlayerData(0).Materia - before, materia) << kills;
        EXPECT_THAT(saved.MissionsDatas, testing::ElementsAre(MissionData{"Level 99", stored})) << kills;
    }
}

TEST_F(LevelEndTest, TheStationSalvagesEveryOtherComponentAndALevelEndsOnlyOnce) {
    EnterEmptyLevel();
    // Taken before the signals, so that the pieces can be added to what the player already owned.
    ComponentCounts expected = Service<PlayerDataFasade>().GetComponents();
    // The alternation runs across kinds: the first (2) and the third (3) are kept, the second and
    // fourth are not. With the one sent as true below, that makes two of kind 2 and one of kind 3.
    for (const int kind : {2, 2, 3, 2}) SignalProvider::OnBluebprintComponentCollectedSignal().Dispatch(kind, false);
    SignalProvider::OnBluebprintComponentCollectedSignal().Dispatch(2, true);
    expected[2] += 2;
    expected[3] += 1;

    Level()->EndLevel(false);
    // The second call must change nothing: neither turn the defeat into a victory nor add another
    // result.
    Level()->EndLevel(true);
    // The result is due two seconds after the end: nothing at 1.9 s, one entry at 2.1 s.
    RunSeconds(1.9f);
    EXPECT_THAT(Results, testing::IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(Results, testing::ElementsAre(false));
    EXPECT_EQ(SaveData::Reload().GetPlayerData(0).Components, expected);
}

TEST_F(LevelEndTest, AClearLevelFliesTheShipOffTheScreenAndIsWon) {
    EnterEmptyLevel();
    PlayerShip()->Object().SetPosition({0, -17});
    RunSeconds(7);
    EXPECT_FALSE(GameManager::Instance()->IsShipMovedOnEnd()) << "a spawner is left";

    // With the last spawner gone the level counts as clear, and the ship flies off by itself.
    World::Find("Far Ahead")->Destroy();
    ASSERT_TRUE(RunUntil([&] { return !Results.empty(); }, 12));
    EXPECT_TRUE(Results.front());
    EXPECT_GT(PlayerShip()->Object().Position().y, Camera::Main()->View().Max.y + 2);
    // No enemy was killed, yet a level that is won without any left to kill is stored as 100.
    EXPECT_THAT(SaveData::Reload().MissionsDatas, testing::ElementsAre(MissionData{"Level 99", 100}));
}

// A mine has no gun to threaten the ship with, so however long it hounds it under a halted battlefield, the level
// is clear once its armed enemies are gone.
TEST_F(LevelEndTest, AnUnarmedMineHoundingTheShipDoesNotHoldUpTheEnd) {
    EnterEmptyLevel();
    PlayerShip()->Object().SetPosition({0, -17});
    // Stops the background, to which the mine is attached, so that a shrinking distance comes from
    // the chase and not from scrolling.
    Level()->SetScrollTimeScale(0, 0);
    const Rect view = Camera::Main()->View();
    const auto mine = Instantiate(Assets::Load<Template>("Enemies/Race3/Mine"), view.Max - Vec2{3, 4}, 0,
                                  SceneController::Instance()->ScrollableBackground());
    World::Find("Far Ahead")->Destroy();

    const auto distance = [&] { return Length(mine->Position() - PlayerShip()->Object().Position()); };
    const float start = distance();
    RunSeconds(2);
    // First proves that the mine is really hunting; otherwise the end of the level would say
    // nothing about a mine that does.
    ASSERT_LT(distance(), start - 3) << "the mine gives chase";
    ASSERT_TRUE(RunUntil([&] { return !Results.empty(); }, 12));
    EXPECT_TRUE(Results.front());
    EXPECT_TRUE(mine) << "the level ended with the mine still about";
}

TEST_F(LevelEndTest, MateriaAtTheTopOfTheCounterStaysThere) {
    // Starting at the largest int, one more would overflow. Both the counter on screen and the sum
    // saved after the bonus have to stay at that limit.
    SaveData::Instance().GetPlayerData(0).Materia = std::numeric_limits<int>::max();
    SaveData::Instance().Save();
    EnterEmptyLevel();
    for (int i = 0; i < 3; ++i) SignalProvider::OnMateriaCollectedSignal().Dispatch(true);
    RunSeconds(3);
    EXPECT_EQ(World::FindComponent<MateriaCounterView>()->Object().GetInChildren<LabelCounterEffect>()->CurrentValue(),
              std::numeric_limits<int>::max());
    Level()->EndLevel(true);
    EXPECT_EQ(SaveData::Reload().GetPlayerData(0).Materia, std::numeric_limits<int>::max());
}

TEST_F(LevelEndTest, AShipLostOnItsWayOutIsADefeat) {
    EnterEmptyLevel();
    SceneController::Instance()->SendStation();
    PlayerShip()->Kill();
    // Long enough for the fly-off to have finished as well, so a victory reported after the defeat
    // would show up as a second entry.
    RunSeconds(12);
    EXPECT_THAT(Results, testing::ElementsAre(false));
}

TEST_F(LevelEndTest, TheFirstLevelEndsWithTheShipDockedAndAlwaysPaysTheBonus) {
    EnterEmptyLevel(R"([{name: Station, from: Levels/Station, position: [0, 40]},
                        {position: [0, 900], EnemySpawner: {Prefab: Enemies/Race1/Scout, Amount: 10}}])",
                    "Level 1");
    for (int i = 0; i < 2; ++i) SignalProvider::OnMateriaCollectedSignal().Dispatch(true);
    // The spawner at y = 900 is still there, so this level ends on reaching the station and not on
    // being cleared.
    ASSERT_TRUE(RunUntil([&] { return !Results.empty(); }, 30));
    // Leaves time to finish docking, and for any second result to arrive.
    RunSeconds(3);
    EXPECT_THAT(Results, testing::ElementsAre(true));
    EXPECT_LT(Distance(PlayerShip()->Object().Position(), World::Find("Station")->Position()), 0.1f);
    // Two collected and half as much again makes 3, although no enemy was killed and no stars were
    // earned.
    EXPECT_EQ(SaveData::Reload().GetPlayerData(0).Materia, 3);
}

TEST_F(LevelEndTest, TheOpeningLevelsRunTheirCourseOnScreensOfEveryShape) {
    for (const auto& [level, size] : {std::pair{"Level 1", Resolution{768, 1024}},
                                      {"Level 1", {540, 1200}},
                                      {"Level 2", {768, 1024}},
                                      {"Level 2", {540, 1200}}}) {
        Screen::SetWindowSize(size);
        // Results gathers across the runs of this test, so without this the second run would count
        // as finished at once.
        Results.clear();
        EnterLevel(level);
        // Nobody steers the ship, so it has to survive on immunity for the level to run its full
        // course.
        PlayerShip()->GrantImmunity();
        // Running out of time needs no check here: Results is then empty and the next line fails
        // with the level's name.
        RunUntil([&] { return !Results.empty(); }, 180);
        EXPECT_THAT(Results, testing::ElementsAre(true)) << level << " at " << size.Height;
        EXPECT_GT(Level()->PlayTime(), 100) << level << " at " << size.Height;
    }
}

}  // namespace
}  // namespace Korvane
