/*
 * Drives interface widgets through simulated time and checks what they hold, show or announce part
 * way through and at the end. Each test spawns its objects from short text descriptions or loads a
 * scene, finds the component under test and steps the world with RunFrames or RunSeconds. Expected
 * values follow from the durations, sizes and speeds given in the test itself, so a change to one
 * of those numbers moves the results after it. Later checks in a test build on the state that
 * earlier steps left.
 */
#include "engine/audio/Audio.h"
#include "engine/widgets/text/Label.h"
#include "support/InterfaceTest.h"
#include "support/ServicesTest.h"
#include "ui/widgets/HoverAnimationView.h"
#include "ui/widgets/LabelCounterEffect.h"
#include "ui/widgets/TweenPositionComponent.h"
#include "ui/widgets/TweenProgressBar.h"
#include "ui/widgets/UISpaceHelper.h"
#include "ui/widgets/UnscaledAnimationHelper.h"

namespace Korvane {
namespace {

using UiWidgetsTest = WithServices<InterfaceTest>;

TEST_F(UiWidgetsTest, ACounterCountsOnFromWhatItShowsUntilItIsSet) {
    const auto counter = Spawn("{Label: {}, LabelCounterEffect: {_mask: 'Score: {0}', AnimationDuration: 1}}")
                             ->Get<LabelCounterEffect>();
    counter->SetValueAnimated(100, 200, true);
    RunSeconds(0.5f);
    EXPECT_NEAR(counter->CurrentValue(), 150, 2);
    // With no start given, the count sets out from the 150 on show: half of the one-second run to
    // 50 gives 100.
    counter->SetValueAnimated(50);
    RunSeconds(0.5f);
    EXPECT_NEAR(counter->CurrentValue(), 100, 3);
    RunSeconds(0.6f);
    EXPECT_EQ(counter->Object().Get<Label>()->Text(), "Score: 50");

    counter->SetValueAnimated(999);
    // Setting a value must also end the run towards 999, and the two seconds that follow would let
    // a surviving run finish.
    counter->SetValue(7);
    RunSeconds(2);
    EXPECT_EQ(counter->CurrentValue(), 7);
}

TEST_F(UiWidgetsTest, ABarGlidesOnceToATargetAndKeepsItsMinimum) {
    const auto bar =
        Spawn("{from: UI/Skin/Bar, TweenProgressBar: {LerpDuration: 1, MinValue: 0.1}}")->Get<TweenProgressBar>();
    float announced = 1;
    bar->OnBarChangeSignal.AddListener(bar.Get(), [&](float value) { announced = value; });
    // The second pass asks for the same target in mid-glide. A fresh glide from 0.5 would stand
    // near 0.25 after its half second; the old one ends at 0, which the minimum holds at 0.1.
    for (const float expected : {0.5f, 0.1f}) {
        bar->SetValueTo(0);
        RunSeconds(0.5f);
        EXPECT_NEAR(bar->Value(), expected, 0.02f);
        // An exact match: listeners hear the value after the minimum is applied.
        EXPECT_EQ(announced, bar->Value());
    }

    bar->SetValue(1);
    bar->SetValueTo(0);
    RunSeconds(0.5f);
    EXPECT_NEAR(bar->Value(), 0.5f, 0.02f) << "an old target counts as new after the bar was set";
}

TEST_F(UiWidgetsTest, BarsCopyAValueOrALength) {
    Spawn(R"(children:
  - {name: Source, Picture: {Size: 200}, ProgressBar: {Foreground: ., Value: 0.25}}
  - {name: Copy, ProgressBar: {}, ProgressBarDuplicator: {TargetBar: Source}}
  - {name: Short, Picture: {Size: 100}, ProgressBar: {Foreground: .}, ProgressBarRescaleDuplicator: {TargetBar: Source, Offset: 10}})");
    RunFrames();
    // A quarter of the 200 wide source is 50; the offset makes it 60, which is 0.6 of a bar 100
    // wide.
    EXPECT_FLOAT_EQ(The<ProgressBar>("Short")->Value(), 0.6f);
    The<ProgressBar>("Source")->SetValue(0.4f);
    RunFrames();
    EXPECT_FLOAT_EQ(The<ProgressBar>("Copy")->Value(), 0.4f);
}

TEST_F(UiWidgetsTest, HoveringSoundsAndBringsAWaveThatRunsInAPause) {
    LoadScene("Gallery");
    // Game time stands still from here, so the wave can move only on unscaled time.
    Time::SetScale(0);
    The<Widget>("Scrap")->SetWidth(200);
    for (const auto& [button, speed] : {std::pair{"Hangar", 1.f}, {"Scrap", 1.5f}}) {
        Hand().MoveTo(Hand().Locate(button));
        EXPECT_THAT(Audio::PlayingClips(), testing::Contains("Sounds/UiHover"));
        const auto wave = World::Find(button)->GetInChildren<Animator>();
        EXPECT_EQ(wave->Clip("BtnWaveAnimation").Speed, speed);
        RunFrames();
        const float before = wave->Object().Position().x;
        RunSeconds(0.3f);
        EXPECT_GT(wave->Object().Position().x, before + 1);
    }
    Hand().MoveTo({1, 1});
    EXPECT_FALSE(HoverAnimationView::Instance()->Object().IsActiveSelf());
}

TEST_F(UiWidgetsTest, AnAnchorIsMovedInwardsAndThenAlongOneAxis) {
    Provide("Margin.data", "AnchorHelperSettingsContainer: {Settings: {PixelOffset: 12}}");
    const auto corner = Spawn(R"(
from: UI/Skin/Root
children: [{name: Corner, Anchor: {Side: TopRight}, AnchorHelper: {_settingsContainer: Margin}}])")
                            ->FindChild("Corner");
    RunFrames();
    // The corner lies at (540, 960), and the offset of 12 draws both axes inwards.
    EXPECT_EQ(corner->LocalPosition(), Vec2(528, 948));
    TweenPositionComponent::Begin(*corner, 0.2f, -100, TweenPositionComponent::Component::Y);
    RunSeconds(0.5f);
    // The move of -100 counts from the corner's 960, not from the inset 948, and x keeps its
    // inset.
    EXPECT_EQ(corner->LocalPosition(), Vec2(528, 860));
}

TEST_F(UiWidgetsTest, AnOrbiterStaysUprightAndPassesBehind) {
    Spawn(
        "{name: Hub, children: [{name: Moon, position: [10, 0], Widget: {Depth: 5}, Orbit2D: {PivotObject: .., Speed: "
        "180}}]}");
    // The waits add up: at 180 degrees a second the moon has turned 90 degrees at the first check
    // and 270 at the second, on opposite sides of the hub.
    for (const auto& [seconds, depth] : {std::pair{0.5f, 3}, {1.f, 5}}) {
        RunSeconds(seconds);
        EXPECT_EQ(The<Widget>("Moon")->Depth, depth);
        EXPECT_NEAR(DeltaAngle(World::Find("Moon")->Rotation(), 0), 0, 0.01f);
    }
}

TEST_F(UiWidgetsTest, PointsPassBetweenTheBattlefieldAndTheInterface) {
    Spawn("{tag: MainCamera, position: [0, 100], Camera: {OrthographicSize: 9.6, CullingMask: Default}}");
    // A camera alone is not enough: without an interface root there is no point to return.
    EXPECT_FALSE(UISpaceHelper::WorldToUISpace({0, 0}));

    Spawn("from: UI/Skin/Root");
    const Vec2 ship(1, 102);
    // The ship is (1, 2) from the camera, and 960 interface units over 9.6 world units make 100 to
    // one.
    EXPECT_NEAR(Distance(UISpaceHelper::WorldToRootSpace(ship).value(), {100, 200}), 0, 0.01f);
    EXPECT_NEAR(Distance(UISpaceHelper::RootToWorldSpace(UISpaceHelper::WorldToUISpace(ship).value()).value(), ship), 0,
                0.01f);
    EXPECT_EQ(UISpaceHelper::WorldToRootSpace(ship, 9), Vec2(0));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Can't find camera for layer 9"));
}

}  // namespace
}  // namespace Korvane
