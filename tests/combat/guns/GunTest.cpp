/*
 * Fires guns built from short YAML fields and compares launch times, entry order, spread and
 * damage with worked-out values. SpawnGun() replaces the previous gun, clears the log and records
 * later launches relative to that moment, so cases in a loop do not mix. The projectiles stay in
 * the world as evidence, and their Damage values double as labels for the entry they came from.
 */
#include "combat/guns/Gun.h"

#include "combat/projectiles/ProjectileBase.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class GunTest : public ServicesTest, public Tracked {
protected:
    GunTest() { Provide("Shot", "ProjectileBase: {}"); }

    /// A gun whose launches are noted, in seconds from now.
    Ref<Gun> SpawnGun(const std::string& fields, const std::string& entries = "{Prefab: Shot}",
                      const std::string& more = "") {
        // Removes the previous gun and its shots, because Shots() searches the whole world.
        for (const auto& shot : Shots()) shot->Dispose();
        if (_gun) _gun->Object().Destroy();
        _gun = Spawn(fmt::format("Gun: {{{}, Projectiles: [{}]}}\n{}", fields, entries, more))->Get<Gun>();
        // Setup frames pass before the log is cleared and the clock starts, so they do not shift
        // the recorded times.
        RunFrames(2);
        Launches.clear();
        _gun->OnProjectileLaunchSignal.AddListener(
            this, [this, start = Time::Now()] { Launches.push_back(Time::Now() - start); });
        return _gun;
    }

    static std::vector<Ref<ProjectileBase>> Shots() { return World::FindComponents<ProjectileBase>(); }

    std::vector<float> Launches;

private:
    Ref<Gun> _gun;
};

TEST_F(GunTest, ShotsFollowTheAuthoredRhythm) {
    struct Case {
        const char* Fields;
        std::vector<float> Times;
    };
    // Delays sit just under a round value, so 0.495 launches every 0.5 seconds. StartShootDelay
    // 0.8 moves the first launch to 1, the next beat. A cartridge of 3 fires at 0, 0.1 and 0.2,
    // then adds its pause of about 1 to the normal delay and resumes at 1.3. A cartridge of 1
    // ignores its ShootDuration.
    for (const auto& [fields, times] : std::vector<Case>{
             {"ShootDelay: 0.495", {0, 0.5f, 1, 1.5f}},
             {"ShootDelay: 0.495, StartShootDelay: 0.8", {1, 1.5f}},
             {"ShootDelay: 0.095, GunCartridge: 3, ShootDuration: 0.995", {0, 0.1f, 0.2f, 1.3f, 1.4f, 1.5f}},
             {"ShootDelay: 0.095, ShootDuration: 0.595", {0, 0.7f, 1.4f}},
             {"ShootDelay: 0.495, GunCartridge: 1, ShootDuration: 5", {0, 0.5f, 1, 1.5f}},
             {"ShootDelay: 0.095, _endlessBullets: false, _defaultCountBullets: 2", {0, 0.1f}},
         }) {
        SpawnGun(fields)->Fire();
        RunSeconds(1.7f);
        // Pointwise also compares lengths, so a missing or extra launch fails as well as a late
        // one.
        EXPECT_THAT(Launches, Pointwise(FloatNear(0.04f), times)) << fields;
    }
}

TEST_F(GunTest, TappingIsNoFasterThanHolding) {
    const auto gun = SpawnGun("ShootDelay: 0.495");
    // Releases and presses again on every frame; if that reset the cooldown, there would be up to
    // 50 launches instead of 2.
    for (int frame = 0; frame < 50; ++frame) {
        gun->HoldFire();
        gun->Fire();
        RunFrames();
    }
    EXPECT_EQ(Launches.size(), 2u);

    gun->HoldFire();
    RunSeconds(1);
    EXPECT_EQ(Launches.size(), 2u);
    EXPECT_FALSE(gun->IsCooldown());
}

TEST_F(GunTest, LocksAreCountedAndFreezeTheTrigger) {
    const auto gun = SpawnGun("ShootDelay: 1");
    gun->LockFire();
    gun->LockFire();
    // Two locks need two unlocks, so the gun is still locked and Fire() has no effect.
    gun->UnlockFire();
    gun->Fire();
    EXPECT_FALSE(gun->IsActive);

    gun->UnlockFire();
    gun->Fire();
    // A lock freezes the trigger in either state: applied while firing, it makes HoldFire()
    // ineffective too.
    gun->LockFire();
    gun->HoldFire();
    EXPECT_TRUE(gun->IsActive);
}

TEST_F(GunTest, HoldsItsFireWhileItsMasterIsOutOfView) {
    Spawn("Camera: {}");
    const auto gun =
        SpawnGun("ShootDelay: 0.495", "{Prefab: Shot}", "position: [0, 100]\nSpriteRenderer: {Sprite: Ship/Hull}");
    // The gun's own sprite serves as the master whose visibility counts.
    gun->Initialize(gun->CachedSpriteRenderer());
    gun->Fire();
    RunSeconds(0.7f);
    gun->Object().SetPosition({0, 0});
    RunSeconds(0.5f);
    // The gun comes into view at 0.7 but launches at 1, keeping to its 0.5 beat.
    EXPECT_THAT(Launches, ElementsAre(FloatNear(1, 0.02f)));
}

TEST_F(GunTest, EntriesTakeTurnsAndShareTheDamage) {
    struct Case {
        const char* Fields;
        std::vector<float> Order;
        float DamageFor30PerSecond;
    };
    // A delay of 0.2 means 5 launches a second, so 30 per second needs 6 per launch. Three entries
    // fired together share that as 2 each, while OneByOne gives the single shot all 6. OneByOne
    // alone begins with entry 1; with Series 2 it begins with entry 0 and stays two launches on
    // each.
    for (const auto& [fields, order, damage] : std::vector<Case>{
             {"ShootDelay: 0.2", {0, 1, 2, 0, 1, 2}, 2},
             {"ShootDelay: 0.2, OneByOne: true", {1, 2, 0, 1, 2, 0}, 6},
             {"ShootDelay: 0.2, OneByOne: true, Series: 2", {0, 0, 1, 1, 2, 2, 0}, 6},
         }) {
        const auto gun = SpawnGun(fields, "{Prefab: Shot}, {Prefab: Shot, Damage: 1}, {Prefab: Shot, Damage: 2}");
        gun->Fire();
        const std::size_t shotCount = order.size();
        RunUntil([&] { return Shots().size() >= shotCount; }, 3);

        std::vector<float> fired;
        for (const auto& shot : Shots()) fired.push_back(shot->Damage);
        // Comparing the sequence relies on Shots() listing projectiles in launch order.
        EXPECT_EQ(fired, order) << fields;
        EXPECT_FLOAT_EQ(gun->CalcDamageByDPS(30), damage) << fields;
    }
}

TEST_F(GunTest, ShotsLeaveWithinTheSpreadOfATurnedGun) {
    SpawnGun("ShootDelay: 1",
             "{Prefab: Shot, Amount: 50, Speed: 10, SpreadArc: 30, LocalSpawnPoint: [0, 2], OverrideLayer: true, "
             "ProjectileLayer: [Drone]}",
             "rotation: -90")
        ->Fire();

    float widest = 0;
    for (const auto& shot : Shots()) {
        widest = std::max(widest, std::abs(AngleOf(shot->Velocity())));
        // Turned by -90 degrees, the local spawn point [0, 2] lands at (2, 0) and the aim lies
        // along angle 0.
        EXPECT_NEAR(Distance(shot->Object().Position(), {2, 0}), 0, 1e-4);
        EXPECT_EQ(shot->Object().Layer(), Layers::Named("Drone"));
    }
    // An arc of 30 allows 15 to either side. The accepted range of about 11 to 15 also demands
    // that some of the 50 shots really spread.
    EXPECT_THAT(widest, FloatNear(13, 2.01f));
}

TEST_F(GunTest, AChargerDelaysTheLaunchAndShowsItComing) {
    const auto gun =
        SpawnGun("ShootDelay: 2", "{Prefab: Shot}",
                 "SpriteRenderer: {}\nOpacityCharger: {ChargeDuration: 0.495, ActiveDuration: 0.3, Sprites: .}");
    // Held by reference, so the later reads see the current tint.
    const Color& glow = gun->CachedSpriteRenderer()->Tint;
    gun->Fire();
    RunSeconds(0.25f);
    // Halfway through the charge of 0.495 the glow is half opaque. It is full at 0.65, after the
    // launch, and gone at 0.95, once the 0.3 of ActiveDuration has passed.
    EXPECT_NEAR(glow.a, 0.5, 0.05);
    RunSeconds(0.4f);
    EXPECT_THAT(Launches, ElementsAre(FloatNear(0.5f, 0.02f)));
    EXPECT_EQ(glow.a, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(glow.a, 0);
}

}  // namespace
}  // namespace Korvane
