/*
 * Checks where widgets land on screens of several shapes, what reaches the pixels, and how
 * tweeners move, repeat and replace one another. Screens are spawned from short descriptions under
 * the interface root and measured with Edges in layout pixels, which do not depend on the window's
 * resolution. Captured images are in screen pixels instead, so positions there are half as large
 * at the default size.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/tweeners/Tweeners.h"
#include "support/InterfaceTest.h"

namespace Engine {
namespace {

class LayoutTest : public InterfaceTest {
protected:
    // Runs a frame after spawning, so that anchors and tables have been laid out before a test
    // measures them.
    void SpawnScreen(const std::string& children) {
        Spawn("{from: UI/Skin/Root, children: [" + children + "]}");
        RunFrames();
    }

    /// In whole layout pixels from the bottom left of the screen.
    static std::array<long, 4> Edges(std::string_view name) {
        const Rect area = The<Widget>(name)->WorldArea();
        const Vec2 corner = InterfaceRoot::Main()->WorldArea().Min;
        // The order is left, bottom, right, top. Rounding hides the float error of going through
        // world units.
        const Vec4 edges = Vec4(area.Min - corner, area.Max - corner) / InterfaceRoot::UnitsPerPixel;
        return {std::lround(edges.x), std::lround(edges.y), std::lround(edges.z), std::lround(edges.w)};
    }
};

using testing::ElementsAre;

TEST_F(LayoutTest, AnchorsFollowTheShapeOfTheScreen) {
    SpawnScreen(R"(
        {name: Corner, Widget: {Size: 100}, Anchor: {Top: 20, Right: 10}},
        {name: Strip, Table: {Spacing: 10}, Anchor: {Left: 30, Right: 30, Bottom: 0},
         children: [{name: A, Widget: {Size: 50}, Anchor: {Left: 0}}, {Widget: {Size: 70}}]})");
    // The layout is at least 1080 wide and 1920 high, and the tighter side sets the scale:
    // 768x1024 is scaled by 1920 / 1024 = 1.875 to 1440x1920, because fitting the width would
    // leave it just 1440 high.
    for (const auto& [window, width, height] :
         {std::tuple{Resolution{540, 960}, 1080, 1920}, {{1080, 2400}, 1080, 2400}, {{768, 1024}, 1440, 1920}}) {
        Screen::SetWindowSize(window);
        RunFrames();
        EXPECT_THAT(Edges("Corner"), ElementsAre(width - 110, height - 120, width - 10, height - 20));
        // The strip's height comes from its rows: 50 + 10 + 70 = 130. A is the upper row, so it
        // spans 80 to 130.
        EXPECT_THAT(Edges("Strip"), ElementsAre(30, 0, width - 30, 130));
        EXPECT_THAT(Edges("A"), ElementsAre(30, 80, 80, 130));
    }
}

TEST_F(LayoutTest, AStretchedLabelKeepsItsHeightOrGrowsWithoutOne) {
    SpawnScreen(R"(
        {name: Fixed, Label: {Text: word, Size: [0, 200]}, Anchor: {Left: 0, Right: 1000}},
        {name: Free, Label: {Text: one two three, FontSize: 30}, Anchor: {Left: 0, Right: 1000}})");
    // Anchored from 0 to 1000 short of the right edge, both labels are 1080 - 1000 = 80 wide. Free
    // has no height of its own and wraps into three lines of 36.
    EXPECT_EQ(The<Widget>("Fixed")->Size(), Vec2(80, 200));
    EXPECT_NEAR(The<Widget>("Free")->Height(), 3 * 36, 0.01f);
}

TEST_F(LayoutTest, DepthClipAndAlphaReachThePixels) {
    SpawnScreen(R"(
        {Picture: {Sprite: UI/White, Size: 100, Color: "#ff0000", Depth: 1}},
        {Picture: {Sprite: UI/White, Size: 2000, Color: "#000000"}},
        {Widget: {Size: 400, Clip: true, Alpha: 0.5}, children: [{Picture: {Sprite: UI/White, Size: 800, Color: "#00ff00"}}]})");
    const Image picture = Graphics::Capture();
    // Red wins at the centre by its depth, though it is listed first. The clip area reaches 200
    // layout pixels, or 100 screen pixels, from the centre at x = 270: x = 360 lies inside and
    // shows green at half strength over black, x = 380 lies outside.
    EXPECT_EQ(picture.At(270, 480), Color::Hex(0xff0000));
    EXPECT_NEAR(picture.At(360, 480).g, 0.5f, 0.02f);
    EXPECT_EQ(picture.At(380, 480), Color::Black());
}

TEST_F(LayoutTest, TextsAndFramesOfABusyScreenShareDrawCalls) {
    LoadScene("Gallery");
    Graphics::Capture();
    EXPECT_LE(Graphics::DrawCalls(), 4);
}

TEST_F(LayoutTest, InAPauseOnlyInterfaceTweenersRunAndTheyMoveAnchors) {
    Time::SetScale(0);
    const auto rock = Spawn("RotationTweener: {To: 90}");
    SpawnScreen(
        "{name: Bar, Widget: {Size: 100}, Anchor: {Left: 0, Bottom: 0}, PositionTweener: {From: [0, -100], To: [0, "
        "20]}}");
    const auto tweener = The<PositionTweener>("Bar");
    int finished = 0;
    tweener->Finished.Add(tweener.Get(), [&] { ++finished; });
    RunSeconds(1.5f);
    EXPECT_THAT(Edges("Bar"), ElementsAre(0, 20, 100, 120));
    // This one is outside the interface, so the stopped game time holds it still.
    EXPECT_EQ(rock->LocalRotation(), 0);

    tweener->PlayReverse();
    RunSeconds(1.5f);
    EXPECT_THAT(Edges("Bar"), ElementsAre(0, -100, 100, 0));
    EXPECT_EQ(finished, 2);
}

TEST_F(LayoutTest, TweenerStylesAndDelays) {
    // At 1.25 s, with runs of one second: Once has stopped at 100, Loop is a quarter into its
    // second run, PingPong is a quarter of the way back, and the delayed one has run for 0.5 s.
    for (const auto& [fields, angle] :
         {std::pair{"Style: Once", 100}, {"Style: Loop", 25}, {"Style: PingPong", 75}, {"Delay: 0.75", 50}}) {
        const auto object = Spawn(fmt::format("RotationTweener: {{To: 100, {}}}", fields));
        RunSeconds(1.25f);
        EXPECT_NEAR(object->LocalRotation(), angle, 2) << fields;
    }
}

TEST_F(LayoutTest, ANewRunReplacesTheOldOneAndItsHandlers) {
    const auto ship = Spawn("position: [0, 0]");
    PositionTweener::Begin(*ship, 1, {10, 0})->Finished.Add(ship.Get(), [] { ADD_FAILURE(); });
    RunSeconds(0.5f);
    PositionTweener::Begin(*ship, 1, {5, 10});
    RunSeconds(0.5f);
    // The new run starts from (5, 0), where the old one was cut off, so halfway to (5, 10) is (5,
    // 5).
    EXPECT_NEAR(Distance(ship->Position(), {5, 5}), 0, 0.01f);
    // Long enough for both runs to have ended; the first handler must stay silent for either.
    RunSeconds(1);
}

}  // namespace
}  // namespace Engine
