/*
 * Checks rendering by reading pixels back: a test spawns objects described in YAML, ExpectPicture
 * captures what the cameras see, and ColorAt turns each world point into a pixel to compare. The
 * fixture's View is the main camera that this mapping goes through, so it has to exist whenever a
 * colour is looked up. Where batching matters, the number of draw calls is read after a capture.
 */
#include <fmt/format.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gpu/Device.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, White{1, 1, 1}, Black{0, 0, 0}, Grey{0.5f, 0.5f, 0.5f};

struct Spot {
    Vec2 World;
    Color Expected;
};

/// Draws whatever the test tells it to.
class Sketch : public Renderer {
public:
    Rect Bounds() const override { return Rect::Around({0, 0}, {10, 10}); }
    void Draw(Painter& painter) override { Paint(painter); }

    std::function<void(Painter&)> Paint;
};

class ToneEffect : public ScreenEffect {
public:
    void Apply(const ScreenFilter& filter) override { filter.DrawThrough(*Tone); }

    std::unique_ptr<Material> Tone = Assets::Load<Material>("Materials/Tone")->Copy();
};

class DrawingTest : public EngineTest {
protected:
    Color ColorAt(const Image& picture, Vec2 world) const {
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        // Screen y counts up from the bottom and picture rows count down from the top, hence the
        // turn: in a picture 960 rows high, y 480 reads row 479.
        return picture.At(static_cast<int>(point.x), picture.Height - 1 - static_cast<int>(point.y));
    }

    void ExpectPicture(const std::vector<Spot>& spots) const {
        const Image picture = Graphics::Capture();
        for (const auto& [world, expected] : spots) {
            const Color seen = ColorAt(picture, world), error = seen - expected;
            EXPECT_LT(glm::length(Vec3(error.r, error.g, error.b)), 0.04f)
                << fmt::format("({}, {}) is {:.2f} {:.2f} {:.2f}", world.x, world.y, seen.r, seen.g, seen.b);
        }
    }

    /// A material whose shader shows its four floats as a colour, so that each must reach it under its own name. It
    /// leaves Blue out, which must then be 0.
    static void ProvideOrange() {
        Provide("Test/Mix.data", R"(Shader: {Floats: [Red, Green, Blue, Strength],
            Code: "vec4 Shade(vec2 uv, vec4 tint) { return vec4(Red, Green, Blue, 1) * Strength; }"})");
        // The floats are listed in another order than the shader declares them, so matching by
        // position would fail. The result is (1, 0.5, 0) * 0.8 = (0.8, 0.4, 0).
        Provide("Test/Orange.data", "Material: {Shader: Test/Mix, Floats: {Strength: 0.8, Red: 1, Green: 0.5}}");
    }

    Ref<SceneObject> View = Spawn("{tag: MainCamera, Camera: {}}");
};

TEST_F(DrawingTest, RenderersShowWhatIsAuthored) {
    // The whole 7 of the offset wraps away and 0.5 stays: y 1 on a 4 unit quad is 0.75 of the way
    // up, and 0.75 + 7.5 = 8.25 shows the stripe at 0.25.
    Provide("Test/Scrolled.data", "Material: {Texture: Test/Stripes, TextureOffset: [0, 7.5]}");
    Provide("Test/Half.data", "Material: {Shader: Shaders/Charge, Floats: {_Step: 0.5}}");
    ProvideOrange();
    // In the line case, (8.5, 5) is 8 + 5 = 13 units along, one unit into a tile of 4, and right
    // of the upward stretch, so it shows the lower left quarter, Blue. The flipped sprite's spot
    // (2, 10) is (-2, 2) from the centre; turned back by 90 degrees and divided by 3 it is (0.67,
    // 0.67), which the flip takes to the upper left, Red.
    const std::pair<const char*, std::vector<Spot>> cases[] = {
        {"SpriteRenderer: {Sprite: Test/Quarters}",
         {{{-.5, .5}, Red}, {{.5, .5}, Green}, {{-.5, -.5}, Blue}, {{.5, -.5}, Grey}, {{1.1, 0}, Black}}},
        {"{position: [4, 8], rotation: 90, scale: 3, SpriteRenderer: {Sprite: Test/Quarters, FlipX: true}}",
         {{{2, 10}, Red}, {{2, 6}, Green}}},
        {"SpriteRenderer: {Sprite: Test/Quarters, Flash: 1, Color: [1, 1, 0, 0.5]}", {{{-.5, -.5}, {.5, .5, 0}}}},
        {"SpriteRenderer: {Sprite: Test/Frame, Size: [10, 10]}", {{{4.8, 0}, Red}, {{4, 4}, Green}}},
        {"SpriteRenderer: {Sprite: Test/Quarters, Size: [6, 2], Tiled: true}", {{{1.5, .5}, Red}, {{2.5, .5}, Green}}},
        {"SpriteRenderer: {Sprite: Test/Stripes, Material: Test/Half}", {{{0, -.8}, Blue}, {{0, .8}, Black}}},
        {"QuadRenderer: {Material: Test/Orange}", {{{0, 0}, {.8, .4, 0}}}},
        {"QuadRenderer: {Material: Test/Scrolled, Size: [4, 4]}", {{{0, 1}, Blue}, {{0, -1}, Red}}},
        {"LineRenderer: {Texture: Test/Quarters, Points: [[0, 0], [8, 0], [8, 8]], StartWidth: 2, EndWidth: 2, "
         "TileLength: 4}",
         {{{1, .5}, Red}, {{3, .5}, Green}, {{8.5, 5}, Blue}, {{4, 1.2}, Black}}},
        {"ParticleSystem: {Burst: 1, Sprites: Test/Frame, Size: 6, Radius: 5, Direction: 90, Spread: 0}",
         {{{-5, 0}, Green}, {{-7.5, 0}, Red}, {{-8.2, 0}, Black}}},
        {"{layer: UI, QuadRenderer: {}}", {{{0, 0}, Black}}},
        {"QuadRenderer: {Enabled: false}", {{{0, 0}, Black}}},
    };
    for (const auto& [yaml, spots] : cases) {
        SCOPED_TRACE(yaml);
        const auto object = Spawn(yaml);
        RunFrames();
        ExpectPicture(spots);
        object->Destroy();
    }
}

TEST_F(DrawingTest, LayerThenOrderThenQueueDecideWhatIsOnTop) {
    Provide("Test/Late.data", "Material: {RenderQueue: 3001}");
    // Layer beats order 9, order 1 beats queue 3001, and queue decides where the orders are equal.
    // A comes first among the children, so drawing in that order alone would leave the white B on
    // top.
    const std::pair<const char*, const char*> cases[] = {{"SortingLayer: Player", "SortingOrder: 9"},
                                                         {"SortingOrder: 1", "Material: Test/Late"},
                                                         {"Material: Test/Late", "SortingOrder: 0"}};
    for (const auto& [upper, lower] : cases) {
        SCOPED_TRACE(upper);
        const auto pair = Spawn(fmt::format(
            "children: [{{name: A, QuadRenderer: {{Color: [1, 0, 0], {}}}}}, {{name: B, QuadRenderer: {{{}}}}}]", upper,
            lower));
        ExpectPicture({{{0, 0}, Red}});
        // Switching the pair off hides it from the next picture without the frame that Destroy
        // needs.
        pair->SetActive(false);
    }
}

TEST_F(DrawingTest, ThousandsOfSpritesOfOneAtlasTakeOneDrawCall) {
    for (int i = 0; i < 2000; ++i) {
        const auto renderer = SceneObject::Create("Shot")->Add<SpriteRenderer>();
        renderer->Sprite = Assets::Load<Sprite>(i % 2 ? "Test/Quarters" : "Test/Frame");
        renderer->Additive = i % 3 == 0;
        renderer->OwnMaterial().Tint = Grey;
        renderer->Object().SetPosition({i % 20 - 10, i / 100 - 15});
    }
    Spawn("{position: [0, 15], QuadRenderer: {Texture: Test/Quarters, Size: [2, 2]}}");
    Spawn("{position: [-1, 15], QuadRenderer: {Texture: Test/Quarters, Size: [2, 2], Additive: true}}");
    // The spot is in the red quarter of the first quad and the green quarter of the second, which
    // adds to it: red + green = (1, 1, 0).
    ExpectPicture({{{-.5, 15.5}, {1, 1, 0}}});
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(DrawingTest, BatchesMergeOnlyWhereThePictureStaysTheSame) {
    Spawn("SpriteRenderer: {Sprite: Test/Quarters}");
    Spawn("{position: [5, 0], QuadRenderer: {SortingOrder: 1}}");
    const auto top = Spawn("{position: [-5, 0], SpriteRenderer: {Sprite: Test/Frame, SortingOrder: 2}}");
    ExpectPicture({{{5, 0}, White}});
    // The two sprites share a call although the quad sorts between them, because nothing overlaps;
    // the quad takes the second call.
    EXPECT_EQ(Graphics::DrawCalls(), 2);

    top->SetPosition({5, 0});
    // Now the frame lies over the quad, and drawing it together with the first sprite would hide
    // it beneath.
    ExpectPicture({{{5, 0}, Green}});
}

TEST_F(DrawingTest, CopiesOfAShadedMaterialShareACallAndKeepTheirFloats) {
    const float steps[] = {1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        const auto renderer =
            Spawn(fmt::format(
                      "{{position: [{}, 0], SpriteRenderer: {{Sprite: Test/Quarters, Material: Materials/Charge}}}}",
                      3 * i - 3))
                ->Get<SpriteRenderer>();
        renderer->OwnMaterial().SetFloat("_Step", steps[i]);
    }
    // The step is 1, 0, 1 from left to right, so only the middle copy vanishes. Each copy's float
    // is kept apart inside the shared call.
    ExpectPicture({{{-3.5, -.5}, Blue}, {{-.5, -.5}, Black}, {{2.5, -.5}, Blue}});
    EXPECT_EQ(Graphics::DrawCalls(), 1);

    // Another picture, though from the same page, and another shader, though on the same picture, each need a call
    // of their own: the shader is told where its picture lies.
    Spawn("{position: [0, 4], SpriteRenderer: {Sprite: Test/Frame, Material: Materials/Charge}}")
        ->Get<SpriteRenderer>()
        ->OwnMaterial()
        .SetFloat("_Step", 1);
    Spawn("{position: [0, -4], SpriteRenderer: {Sprite: Test/Quarters, Material: Materials/Wreck}}");
    ExpectPicture({{{0, 4}, Green}});
    EXPECT_EQ(Graphics::DrawCalls(), 3);
}

TEST_F(DrawingTest, PaintsClippedTexturesThatChange) {
    Texture texture(Image(4, 4));
    Image patch(4, 2);
    for (int i = 0; i < 8; ++i) patch.Set(i % 4, i / 4, White.WithAlpha(0.5f));
    SceneObject::Create("Sketch")->Add<Sketch>()->Paint = [&](Painter& painter) {
        painter.Begin({.Picture = &texture, .Clip = Rect{{-1, -9}, {2, 9}}});
        painter.Rectangle({{-4, -4}, {4, 4}}, White);
    };
    ExpectPicture({{{0, -3}, Black}});
    // Rows count from the top, so the patch covers rows 2 and 3, the lower half of the rectangle.
    // The clip keeps x between -1 and 2, and half white over black gives Grey.
    texture.Write(0, 2, patch);
    ExpectPicture({{{0, -3}, Grey}, {{0, 3}, Black}, {{1.9, -3}, Grey}, {{2.1, -3}, Black}, {{-1.1, -3}, Black}});
    // Four columns starting at column 1 would end past the width of 4, so the write throws.
    EXPECT_THROW(texture.Write(1, 2, patch), std::out_of_range);
}

TEST_F(DrawingTest, ScreenEffectsChangeTheirCameraButNotALaterOne) {
    Spawn("QuadRenderer: {Size: [4, 4]}");
    Spawn("{position: [0, -10], QuadRenderer: {Size: [4, 4], Color: [0.5, 0.5, 0.5]}}");
    // Depth 1 puts this camera after View, and its mask holds the quad at y 10, which must stay
    // free of View's effects.
    Spawn("Camera: {Depth: 1, CullingMask: UI}");
    Spawn("{layer: UI, position: [0, 10], QuadRenderer: {Size: [4, 4]}}");
    const std::vector<Spot> sharpInterface{{{1.9, 10}, White}, {{2.1, 10}, Black}};

    const auto bloom = View->Add<PostProcessVolume>();
    // The quad ends at x 2, so light at 2.2 comes from the bloom alone. The grey quad at y -10 is
    // too dim to glow.
    EXPECT_GT(ColorAt(Graphics::Capture(), {2.2, 0}).r, 0.1f);
    ExpectPicture({{{2.2, -10}, Black}, {{0, -10}, Grey}});
    ExpectPicture(sharpInterface);
    bloom->SetEnabled(false);
    ExpectPicture({{{2.2, 0}, Black}});

    const auto blur = View->Add<BlurEffect>();
    EXPECT_NEAR(ColorAt(Graphics::Capture(), {0, 2}).r, 0.5f, 0.1f);
    ExpectPicture(sharpInterface);
    // The blur stays on the camera, so a spread of 0 takes it out of the pictures that follow.
    blur->Spread = 0;

    const auto tone = View->Add<ToneEffect>();
    tone->Tone->Tint = Red;
    ExpectPicture({{{0, 0}, Red}, {{0, 10}, White}});

    // Drawn over the whole screen, a material still has its floats.
    ProvideOrange();
    tone->Tone = Assets::Load<Material>("Test/Orange")->Copy();
    ExpectPicture({{{5, 5}, {.8, .4, 0}}, {{0, 10}, White}});
}

TEST_F(DrawingTest, WarmingTheCopiesUpLeavesTheScreenEffectsAsTheyWere) {
    Spawn("QuadRenderer: {Size: [4, 4]}");
    View->Add<PostProcessVolume>();
    const Image before = Graphics::Capture();
    Graphics::WarmUp();
    Graphics::WarmUp();
    EXPECT_EQ(Graphics::Capture().Pixels, before.Pixels);
}

TEST_F(DrawingTest, AWideWindowShowsTheScreenBetweenBars) {
    Screen::SetWindowSize({320, 160});
    Spawn("QuadRenderer: {Size: [500, 500], Color: [1, 0, 0]}");
    View->Add<PostProcessVolume>();
    Graphics::DrawFrame();
    // The 9:16 picture is 160 * 9 / 16 = 90 columns wide and starts at (320 - 90) / 2 = 115, so
    // its last column is 204.
    const Image window = Device::Get().Read({0, {0, 0, 320, 160}});
    EXPECT_LT(window.At(114, 80).r, 0.05f);
    EXPECT_EQ(window.At(115, 80), Red);
    EXPECT_EQ(window.At(204, 80), Red);
    EXPECT_LT(window.At(205, 80).r, 0.05f);
}

TEST_F(DrawingTest, ATrailFollowsItsObjectAndRunsOut) {
    const auto comet = Spawn("TrailRenderer: {Duration: 0.5, StartWidth: 1, EndWidth: 1}");
    for (int frame = 0; frame < 60; ++frame) {
        comet->Translate({0, 10 * FrameTime});
        RunFrames();
    }
    // 60 frames at 10 units a second carry the comet to y 10, and a trail of 0.5 seconds reaches
    // back 5 units.
    ExpectPicture({{{0, 9.8}, White}, {{0, 5.2}, White}, {{0, 4.8}, Black}});
    RunSeconds(0.6f);
    ExpectPicture({{{0, 9.8}, Black}});
}

TEST_F(DrawingTest, NewContentIsReadiedUnseenAndUncounted) {
    Provide("Test/Unseen", R"(
children:
  - {SpriteRenderer: {Sprite: Test/Quarters, Color: [1, 1, 1, 0.5]}}
  - {SpriteRenderer: {Material: Materials/Wreck}}
  - {QuadRenderer: {Material: Materials/Tone}})");
    Spawn("{position: [3, 0], SpriteRenderer: {Sprite: Test/Frame}}");
    Graphics::Capture();
    Assets::Load<Template>("Test/Unseen");
    // The template's renderers would stand at the origin if they were drawn; only the spawned
    // frame may show and count.
    ExpectPicture({{{0, 0}, Black}, {{3, 0}, Green}});
    EXPECT_EQ(Graphics::DrawCalls(), 1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DrawingTest, EveryShaderCompilesAndABrokenOneIsReportedOnce) {
    const auto quad = Spawn("QuadRenderer: {}")->Get<Renderer>();
    for (const auto& shader : Assets::LoadAll<Shader>("Shaders")) {
        quad->OwnMaterial().Program = shader;
        Graphics::Capture();
    }
    // The raw string hands its backslash n pairs on to the YAML text, where they become line
    // breaks; #ifdef needs a line of its own.
    Provide("Test/Keyed.data", R"(Shader: {Code: "#ifdef BROKEN\nnonsense\n#endif\n
        vec4 Shade(vec2 uv, vec4 tint) { return vec4(0, 1, 0, 1); }"})");
    quad->OwnMaterial().Program = Assets::Load<Shader>("Test/Keyed");
    ExpectPicture({{{0, 0}, Green}});
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    Shader::EnableKeyword("BROKEN");
    Graphics::Capture();
    // This is the second picture with the broken shader: the quad falls back to plain white, and
    // the failure must not be reported again.
    ExpectPicture({{{0, 0}, White}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test/Keyed")));

    Provide("Test/Wide.data",
            R"(Shader: {Floats: [A, B, C, D, E], Code: "vec4 Shade(vec2 uv, vec4 tint) { return tint; }"})");
    // Five floats are one more than the four of Test/Mix, which loads; here the load gives null
    // and an error.
    EXPECT_EQ(Assets::Load<Shader>("Test/Wide"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("more floats")));
}

}  // namespace
}  // namespace Engine
