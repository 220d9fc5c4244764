/*
 * Checks general helpers for scene names, random draws, lists, routes, turning, input and saved
 * files. Random draws are judged by bounds and frequencies, the others by fixed inputs with known
 * results. The tests share only the service fixture and do not build on each other.
 */
#include "core/utils/Utils.h"

#include <set>

#include "core/records/CampaignProgress.h"
#include "core/utils/Aiming.h"
#include "core/utils/EnumerableExtensions.h"
#include "core/utils/JsonFiles.h"
#include "core/vesklib/CollectionUtils.h"
#include "core/vesklib/InputFeatures.h"
#include "core/vesklib/PathBuilder.h"
#include "engine/input/Input.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using UtilsTest = ServicesTest;

TEST_F(UtilsTest, AScenesKindComesFromItsName) {
    struct Case {
        const char* Scene;
        std::string Kinds;
        int Number;
    };
    for (const auto& [scene, kinds, number] : {Case{"intro", "intro game ", -1},
                                               {"main", "menu ", -1},
                                               {"ArenaHangar", "lobby ", -1},
                                               {"Arena", "game ", -1},
                                               {"Level 0", "tutorial level game ", 0},
                                               {"Level 10", "level game ", 10}}) {
        EnterEmptyScene(scene);
        const auto say = [](bool is, const std::string& kind) { return is ? kind + " " : ""; };
        // Joins the names of the matching predicates in a fixed order, so one comparison covers
        // matches and misses: Level 0 is tutorial, level and game at once, while ArenaHangar is no
        // game scene.
        EXPECT_EQ(say(Utils::IsIntro(), "intro") + say(Utils::IsMainMenu(), "menu") +
                      say(Utils::IsLobbyScene(), "lobby") + say(Utils::IsTutorial(), "tutorial") +
                      say(Utils::IsGameScenePene(), "level") + say(Utils::IsGameScene(), "game"),
                  kinds);
        EXPECT_EQ(Utils::GetActiveSceneIdx(), number) << scene;
    }
}

TEST_F(UtilsTest, RandomDrawsReachWhatTheyShouldAndNoMore) {
    const std::vector<int> weights{0, 1, 9};
    std::set<int> picked;
    int heavy = 0;
    for (int i = 0; i < 1000; ++i) {
        picked.insert(PickRandom(weights));
        // Each element is its own weight, so 0 can never be drawn and 9 is expected in 9 of 10
        // draws, about 900. The standard deviation is about 9.5, so the margin of 40 is over four
        // deviations.
        const int drawn = RandomElementByWeight(weights, std::identity());
        ASSERT_NE(drawn, 0);
        heavy += drawn == 9;
        ASSERT_TRUE(Utils::GetChanceByPercent(100) && !Utils::GetChanceByPercent(0));
    }
    EXPECT_THAT(picked, ElementsAre(0, 1, 9));
    EXPECT_NEAR(heavy, 900, 40);
    // An empty list yields zero rather than failing.
    EXPECT_EQ(PickRandom(std::vector<int>()) + RandomElementByWeight(std::vector<int>(), std::identity()), 0);

    const std::vector<int> ordered{1, 2, 3, 4, 5, 6, 7, 8};
    auto shuffled = ordered;
    Shuffle(shuffled);
    EXPECT_NE(shuffled, ordered);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(ordered));
}

TEST_F(UtilsTest, AddingARangeSkipsDuplicatesAndGoesOn) {
    std::vector<int> list{1, 2};
    // False reports that something was skipped, here the 2, yet 3 is still added; the second 3 is
    // then a duplicate itself.
    EXPECT_FALSE(CollectionUtils::AddRangeDistinct(list, {2, 3, 3}));
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
    EXPECT_EQ(CollectionUtils::IndexOf(list, [](int value) { return value > 1; }), 1);
    EXPECT_EQ(CollectionUtils::IndexOf(list, 4), -1);
}

TEST_F(UtilsTest, ARouteDescendsThroughItsStrip) {
    const VeskLib::Area area{.Center = {100, 5}, .Bounds = {10, 20}};
    VeskLib::LinearPathBuilder linear(area, {0.5f, 0.5f});
    VeskLib::SinPathBuilder sine(area, {0.5f, 0.5f});
    for (const auto& [points, strip] : {linear.BuildPath(4), sine.BuildPath(4)}) {
        // Both ends appear twice. Bounds reach out from the centre on either side, so y runs from
        // 5 + 20 = 25 down to 5 - 20 = -15.
        ASSERT_EQ(points.size(), 8u);
        EXPECT_TRUE(points[0] == points[1] && points[6] == points[7]);
        EXPECT_EQ(std::pair(points.front().y, points.back().y), std::pair(25.f, -15.f));
        // std::greater also accepts equal neighbours, which the doubled ends need.
        EXPECT_TRUE(std::ranges::is_sorted(points, std::greater(), [](Vec2 point) { return point.y; }));
        EXPECT_EQ(std::abs(strip.Center.x), 2.5f);
        for (Vec2 point : points) EXPECT_LE(std::abs(point.x - strip.Center.x), 5);
    }
}

TEST_F(UtilsTest, TurningTakesTheShortWayRound) {
    const auto turret = SceneObject::Create("Turret");
    RunFrames();
    for (auto [target, side] : {std::pair{Vec2{-5, 0}, 1.f}, {{5, 0}, -1.f}}) {
        turret->SetRotation(0);
        // Dividing by FrameTime cancels the frame length: LookAt covers half of the quarter turn,
        // 45 degrees, and RotateTowards adds a fixed 10. DeltaAngle makes -45 and 315 compare as
        // the same angle.
        Utils::LookAt(*turret, target, 0.5f / FrameTime, 90);
        EXPECT_NEAR(DeltaAngle(0, turret->Rotation()), side * 45, 0.01f);
        Utils::RotateTowards(*turret, target, 10 / FrameTime);
        EXPECT_NEAR(DeltaAngle(0, turret->Rotation()), side * 55, 0.01f);
    }
}

TEST_F(UtilsTest, TheDeadZoneAppliesBeforeTheSensitivity) {
    using namespace VeskLib::InputFeatures;
    Input::PostPress(KeyCode::RightArrow);
    RunFrames();
    const StickValue stick = Stick({"Horizontal", 3, 0.5f}, {"Vertical", 3, 0.5f}).GetValue();
    EXPECT_EQ(stick.Value, Vec2(3, 0));
    EXPECT_TRUE(stick.IsValidThreshold);
    // The raw axis value is 1. Above, it passes the dead zone of 0.5 and becomes 1 * 3 = 3; here
    // it does not exceed 1, whereas multiplying first would let 3 through.
    EXPECT_FALSE(Trigger({"Horizontal", 3, 1}).IsPressed());
}

TEST_F(UtilsTest, AJsonFileLoadsOnlyTheWayItWasSaved) {
    const MissionData mission{"Level 4", 50};
    const auto file = Scratch.Path() / "mission";
    for (bool encrypted : {false, true}) {
        Utils::Save(file, mission, encrypted);
        EXPECT_EQ(Utils::Load<MissionData>(file, encrypted), mission);
        // Reading in the wrong mode gives a default record instead of throwing.
        EXPECT_EQ(Utils::Load<MissionData>(file, !encrypted), MissionData());
    }
}

}  // namespace
}  // namespace Korvane
