/*
 * Runs effect components in a live scene and checks what they do to particles, materials and
 * colliders over time. EffectSettings is the switch that the others follow: particles fade and
 * emit by it, and a beam's hit mark is shown and hidden through it. Most checks need frames to
 * pass first, since fades, trails and scrolling advance with the frames.
 */
#include "engine/effects/LineCollisionBehaviour.h"
#include "engine/effects/MaterialOnHit.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using EffectsTest = EngineTest;

// Makes the two collision methods callable from outside, so that a test can strike and leave a
// target by hand without aiming a beam through physics.
class HandAimedBeam : public LineCollisionBehaviour {
public:
    using LineCollisionBehaviour::CollisionEnter;
    using LineCollisionBehaviour::CollisionLeave;
};

TEST_F(EffectsTest, OneSwitchFadesAnEffectAndRunsItsParticles) {
    const auto effect = Spawn(R"(
EffectSettings: {IsVisible: false, FadeInTime: 1, FadeOutTime: 0}
children: [{name: Sparks, ParticleSystem: {Rate: 60, Loop: true}}]
)");
    const auto sparks = effect->GetInChildren<ParticleSystem>();
    RunSeconds(0.5f);
    EXPECT_EQ(sparks->Fade, 0);
    EXPECT_FALSE(sparks->IsEmitting());

    effect->Get<EffectSettings>()->SetVisible(true);
    // Half of a FadeInTime of 1 second gives a Fade of about 0.5, and the tolerance leaves room
    // for a frame more or less.
    RunSeconds(0.5f);
    EXPECT_NEAR(sparks->Fade, 0.5f, 0.02f);
    EXPECT_TRUE(sparks->IsEmitting());

    effect->Get<EffectSettings>()->SetVisible(false);
    // With a FadeOutTime of 0 the effect is gone as soon as a frame has run.
    RunFrames();
    EXPECT_EQ(sparks->Fade, 0);
    EXPECT_FALSE(sparks->IsEmitting());
}

TEST_F(EffectsTest, ABeamMarksWhatItStrikesOnceAndHidesTheMarkWhenItLeaves) {
    TypeRegistry::Current().Add<HandAimedBeam>();
    // The mark's renderer names a material but no sprite, because it takes the sprite from
    // whatever is struck.
    Provide("Mark", "{EffectSettings: {}, MaterialOnHit: {}, SpriteRenderer: {Material: Materials/Impact}}");
    const auto beam = Spawn("{EffectSettings: {}, HandAimedBeam: {HitTemplate: Mark}}")->Get<HandAimedBeam>();
    const auto ship = Spawn("children: [{name: Hull, SpriteRenderer: {Sprite: Test/Quarters, SortingOrder: 4}}]");

    beam->CollisionEnter({ship, {0.5f, 1}});
    // The mark is placed beneath the struck ship. This reference is used to the end of the test,
    // which relies on the mark being hidden and never destroyed.
    SceneObject& mark = ship->GetInChildren<MaterialOnHit>()->Object();
    EXPECT_EQ(mark.Get<SpriteRenderer>()->Sprite->Path(), "Test/Quarters");
    // One above the hull's 4, so the mark is drawn over it.
    EXPECT_EQ(mark.Get<Renderer>()->SortingOrder, 5);
    // The hit's x of 0.5 reaches the material as 0.75, so it is converted for the sprite and not
    // passed on as it is.
    EXPECT_EQ(mark.Get<Renderer>()->CurrentMaterial()->Float("HitX"), 0.75f);

    beam->CollisionLeave();
    EXPECT_FALSE(mark.Get<EffectSettings>()->IsVisible());
    // Striking the same ship again shows the old mark. A second one would make the count below 2.
    beam->CollisionEnter({ship});
    EXPECT_TRUE(mark.Get<EffectSettings>()->IsVisible());
    EXPECT_EQ(ship->GetAllInChildren<MaterialOnHit>().size(), 1u);

    // Hiding the beam's own effect must also hide a mark that is still being struck, which takes a
    // frame to carry over.
    beam->Object().Get<EffectSettings>()->SetVisible(false);
    RunFrames();
    EXPECT_FALSE(mark.Get<EffectSettings>()->IsVisible());
}

TEST_F(EffectsTest, ATrailsColliderCoversTheWayItsObjectCame) {
    const auto bolt = Spawn(R"(
TrailRenderer: {Duration: 0.5}
TrailCollider: {Collider: Burn, Width: 0.5}
children: [{name: Burn, PolygonCollider: {}}]
)");
    for (int frame = 0; frame < 60; ++frame) {
        // Ten units a second. A trail of 0.5 seconds is thus 5 units long and, after sixty frames
        // of a sixtieth, reaches from y = 10 back to about 5.
        bolt->Translate({0, 10 * FrameTime});
        RunFrames();
    }
    // A Width of 0.5 is 0.25 to each side, so x = 0.2 is inside and x = 0.4 is not. The point at y
    // = 4 was passed too long ago to be covered still.
    EXPECT_TRUE(Physics::OverlapPoint({0.2f, 7.1f}, LayerMask::All()));
    EXPECT_FALSE(Physics::OverlapPoint({0.4f, 7.1f}, LayerMask::All()));
    EXPECT_FALSE(Physics::OverlapPoint({0, 4}, LayerMask::All()));
}

TEST_F(EffectsTest, ATextureFlowsOnItsOwnRendererOnly) {
    const auto beam = Spawn(R"(
QuadRenderer: {Material: Materials/Ripple}
UVTextureAnimator: {Tiling: [3, 1], Scroll: [0.5, 0]}
)");
    RunSeconds(2.5f);
    const Material& material = *beam->Get<Renderer>()->CurrentMaterial();
    EXPECT_EQ(material.TextureScale, Vec2(3, 1));
    // 0.5 a second for 2.5 seconds is 1.25, and the offset wraps at 1 to 0.25.
    EXPECT_NEAR(material.TextureOffset.x, 0.25f, 0.01f);
    // The asset is shared by its users, so the animation must work on the renderer's own material
    // and leave this one at zero.
    EXPECT_EQ(Assets::Load<Material>("Materials/Ripple")->TextureOffset, Vec2(0));
}

}  // namespace
}  // namespace Engine
