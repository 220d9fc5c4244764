/*
 * Checks the outlines, pixels and load errors of sprites; SignedArea measures an outline and tells
 * which way round it runs.
 */
#include "engine/render/Sprite.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using SpriteTest = EngineTest;

// Sums the cross products of neighbouring corners, the last paired with the first. The unit square
// taken counter-clockwise gives 0 + 1 + 1 + 0 = 2, halved to 1; clockwise gives -1, and an empty
// path 0.
float SignedArea(const std::vector<Vec2>& path) {
    float twice = 0;
    for (std::size_t i = 0; i < path.size(); ++i) twice += Cross(path[i], path[(i + 1) % path.size()]);
    return twice / 2;
}

TEST_F(SpriteTest, OutlineFollowsTheSolidIslandsWithoutGlowOrSpecks) {
    const auto fork = Assets::Load<Sprite>("Test/Fork");
    EXPECT_EQ(fork->Width(), 100);
    EXPECT_EQ(fork->Bounds(), (Rect{{-1, 0}, {3, 2}}));

    const auto& outline = fork->Outline();
    ASSERT_EQ(outline.size(), 2u);
    EXPECT_NEAR(SignedArea(outline[0]), 2.88f, 0.15f);
    EXPECT_LE(outline[0].size(), 12u);
    EXPECT_NEAR(SignedArea(outline[1]), 1, 0.08f);
    for (const Vec2 corner : outline[1]) EXPECT_TRUE((Rect{{2, 0}, {3, 1}}).Grown(0.01f).Contains(corner));
}

TEST_F(SpriteTest, EverySpriteHasAnOutlineFitForACollider) {
    for (const auto& sprite : Assets::LoadAll<Sprite>("")) {
        EXPECT_FALSE(sprite->Outline().empty()) << sprite->Path();
        for (const auto& path : sprite->Outline()) EXPECT_GT(SignedArea(path), 0) << sprite->Path();
    }
}

TEST_F(SpriteTest, PixelsReadBackWithStraightAlpha) {
    const Image image = Assets::Load<Sprite>("Test/Quarters")->ReadPixels();
    EXPECT_EQ(image.At(0, 0), Color::Hex(0xff0000));
    // This corner is half transparent white. Had its colour been multiplied by alpha, it would
    // read as grey.
    EXPECT_EQ(image.At(99, 99).WithAlpha(1), Color::White());
    EXPECT_NEAR(image.At(99, 99).a, 0.5f, 0.01f);
}

TEST_F(SpriteTest, UnknownSpritesAndSortingLayersAreContentErrors) {
    for (const std::string field : {"Sprite", "SortingLayer"}) {
        Provide(field, "SpriteRenderer: {" + field + ": Nowhere}");
        EXPECT_FALSE(Assets::Load<Template>(field));
        // Exactly one error is expected, and it has to name the bad value.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nowhere")));
    }
}

}  // namespace
}  // namespace Engine
