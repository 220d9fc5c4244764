#include "engine/effects/LineCollisionBehaviour.h"
#include "engine/effects/MaterialOnHit.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using EffectsTest = EngineTest;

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
    RunSeconds(0.5f);
    EXPECT_NEAR(sparks->Fade, 0.5f, 0.02f);
    EXPECT_TRUE(sparks->IsEmitting());

    effect->Get<EffectSettings>()->SetVisible(false);
    RunFrames();
    EXPECT_EQ(sparks->Fade, 0);
    EXPECT_FALSE(sparks->IsEmitting());
}

TEST_F(EffectsTest, ABeamMarksWhatItStrikesOnceAndHidesTheMarkWhenItLeaves) {
    TypeRegistry::Current().Add<HandAimedBeam>();
    Provide("Mark", "{EffectSettings: {}, MaterialOnHit: {}, SpriteRenderer: {Material: Materials/Impact}}");
    const auto beam = Spawn("{EffectSettings: {}, HandAimedBeam: {HitTemplate: Mark}}")->Get<HandAimedBeam>();
    const auto ship = Spawn("children: [{name: Hull, SpriteRenderer: {Sprite: Test/Quarters, SortingOrder: 4}}]");

    beam->CollisionEnter({ship, {0.5f, 1}});
    SceneObject& mark = ship->GetInChildren<MaterialOnHit>()->Object();
    EXPECT_EQ(mark.Get<SpriteRenderer>()->Sprite->Path(), "Test/Quarters");
    EXPECT_EQ(mark.Get<Renderer>()->SortingOrder, 5);
    EXPECT_EQ(mark.Get<Renderer>()->CurrentMaterial()->Float("HitX"), 0.75f);

    beam->CollisionLeave();
    EXPECT_FALSE(mark.Get<EffectSettings>()->IsVisible());
    beam->CollisionEnter({ship});
    EXPECT_TRUE(mark.Get<EffectSettings>()->IsVisible());
    EXPECT_EQ(ship->GetAllInChildren<MaterialOnHit>().size(), 1u);
}

}  // namespace
}  // namespace Engine
