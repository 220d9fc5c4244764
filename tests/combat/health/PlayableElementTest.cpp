/*
 * Spawns a unit with 10 health, a hull sprite, a light and a health bar, and checks how hits and
 * healing show in signals, hit flash and bar. Timed effects are sampled shortly before and after
 * they should end.
 */
#include "combat/health/PlayableElement.h"

#include "combat/health/HpBarBase.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;

class PlayableElementTest : public ServicesTest, public Tracked {
protected:
    Ref<PlayableElement> SpawnUnit() {
        const auto unit = Spawn(R"(
SpriteRenderer: {Sprite: Ship/Hull}
PlayableElement: {MaxHealth: 10, HpBar: HpBar, _materialOnHit: Materials/HitFlash}
children:
  - {name: HpBar, from: Enemies/HpBar}
  - {name: Running Light, SpriteRenderer: {Sprite: Effects/Glow}})");
        RunFrames();
        return unit->Get<PlayableElement>();
    }
};

TEST_F(PlayableElementTest, HealthStaysWithinItsRangeAndZeroKills) {
    const auto unit = SpawnUnit();
    std::vector<float> announced;
    int kills = 0;
    unit->OnHealthChangeSignal.AddListener(this, [&](float health) { announced.push_back(health); });
    unit->OnKillSignal.AddListener(this, [&] { ++kills; });

    unit->Hit(0);
    unit->Hit(-3);
    unit->ImmuneToDamage = true;
    unit->Hit(5);
    unit->ImmuneToDamage = false;
    unit->Hit(4);
    unit->AddHealth(100);
    unit->Hit(25);
    unit->AddHealth(5);

    // Zero, negative and immune hits announce nothing. Then 10 - 4 gives 6, healing by 100 stops
    // at 10, and a hit of 25 stops at 0. Healing the dead unit is ignored.
    EXPECT_THAT(announced, ElementsAre(6, 10, 0));
    EXPECT_EQ(kills, 1);
}

TEST_F(PlayableElementTest, AHitFlashesTheHullButNotItsLights) {
    const auto unit = SpawnUnit();
    const auto overlay = unit->Object().FindChild("Highlight")->Get<SpriteRenderer>();
    // The overlay is a child named Highlight, which the hull receives and the light does not.
    EXPECT_FALSE(unit->Object().FindChild("Running Light/Highlight"));
    EXPECT_FALSE(overlay->IsEnabled());

    unit->Hit(1);
    EXPECT_TRUE(overlay->IsEnabled());
    RunSeconds(0.15f);
    EXPECT_FALSE(overlay->IsEnabled());
}

TEST_F(PlayableElementTest, TheBarShowsLevelForThreeSecondsAfterTheLastChange) {
    const auto unit = SpawnUnit();
    const SceneObject& bar = unit->Object().FindChild("HpBar")->Child(0);
    EXPECT_FALSE(bar.IsActiveSelf());

    unit->Object().SetRotation(70);
    unit->Hit(2);
    RunSeconds(2);
    unit->Hit(4);
    RunSeconds(2.8f);
    // This is 4.8 seconds after the first hit but 2.8 after the second, so the bar is visible only
    // if the second restarted its three seconds.
    EXPECT_TRUE(bar.IsActiveSelf());
    // Two hits leave 10 - 2 - 4 = 4 of 10 health. The bar also stays level although the unit is
    // turned by 70 degrees.
    EXPECT_FLOAT_EQ(bar.FindChild("Fill")->LocalScale().x, 0.4f);
    EXPECT_NEAR(bar.Rotation(), 0, 1e-3);
    RunSeconds(0.4f);
    EXPECT_FALSE(bar.IsActiveSelf());
}

TEST(HpBarTest, ColourThresholdsAreInclusive) {
    // A share of exactly 0.3 or 0.6 still belongs to the lower step, 0.31 moves up one, and a
    // share above 1 keeps the last colour.
    for (auto [share, step] : {std::pair{0.3f, 0}, {0.31f, 1}, {0.6f, 1}, {1.f, 2}, {1.2f, 2}}) {
        EXPECT_EQ(HpBarBase::GetColor(share), HpBarBase::Colors[step].Value) << share;
    }
}

}  // namespace
}  // namespace Korvane
