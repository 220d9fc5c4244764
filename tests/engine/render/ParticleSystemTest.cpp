/*
 * Counts particles and watches effects end as time passes, with each system spawned from YAML that
 * sets only the fields a case is about.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    Ref<ParticleSystem> Emitter(const std::string& fields) {
        return Spawn("ParticleSystem: {" + fields + "}")->Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsAsAuthored) {
    // After one second the burst at 1.5 is still to come: 10 + 5 = 15. Looping every 0.3 seconds
    // bursts at 0, 0.3, 0.6 and 0.9, giving 40. A delay of 0.25 does not shorten the emission: 0.5
    // seconds * 100 = 50. Prewarming starts at the steady count, 4 * 10 = 40.
    const std::pair<const char*, int> aliveAfterOneSecond[] = {
        {"Lifetime: 9, Burst: 10, Bursts: [{Time: 0.5, Count: 5}, {Time: 1.5, Count: 99}], Duration: 2", 15},
        {"Lifetime: 9, Burst: 10, Loop: true, Duration: 0.3", 40},
        {"Lifetime: 9, Rate: 100, Delay: 0.25, Duration: 0.5", 50},
        {"Lifetime: 9, Rate: 1000, MaxParticles: 30", 30},
        {"Lifetime: 0.5, Burst: 10", 0},
        {"Lifetime: 4, Rate: 10, Loop: true, Prewarm: true", 40},
        {"Lifetime: 9, Burst: 10, PlayOnEnable: false", 0},
    };
    for (const auto& [fields, alive] : aliveAfterOneSecond) {
        const auto system = Emitter(fields);
        RunSeconds(1);
        EXPECT_NEAR(system->ParticleCount(), alive, 1) << fields;
    }
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAndUnscaledOnesIgnoreAPause) {
    const auto local = Emitter("Burst: 1"), world = Emitter("Burst: 1, WorldSpace: true");
    const auto unscaled = Emitter("Burst: 1, UnscaledTime: true");
    RunFrames();
    Time::SetScale(0);
    for (const auto& system : {local, world}) system->Object().SetPosition({10, 0});
    RunSeconds(2);
    EXPECT_EQ(local->Bounds().Center(), Vec2(10, 0));
    EXPECT_EQ(world->Bounds().Center(), Vec2(0, 0));
    EXPECT_EQ(unscaled->ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, AnEffectRemovesItselfOnlyWhenAllItsSystemsAreSpent) {
    const auto effect = Spawn(R"(
ParticleSystem: {Burst: 1, Lifetime: 0.1, DestroyWhenDone: true}
children: [{name: Smoke, ParticleSystem: {Rate: 20, Loop: true, Lifetime: 0.5}}]
)");
    RunSeconds(2);
    // Stopping the parent stops the looping child too. Its last smoke lives 0.5 seconds, so the
    // effect outlasts 0.3 seconds but not 0.6.
    effect->Get<ParticleSystem>()->Stop();
    RunSeconds(0.3f);
    EXPECT_TRUE(effect);
    RunSeconds(0.3f);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    const float expected = Random::Range(0.f, 1.f);
    // Restarting puts the random sequence back at its beginning, so a draw by the emitter from the
    // game's sequence would change the next value.
    Restart();
    Emitter("Burst: 50, Speed: [1, 5], Turbulence: 3");
    RunFrames(5);
    EXPECT_EQ(Random::Range(0.f, 1.f), expected);
}

}  // namespace
}  // namespace Engine
