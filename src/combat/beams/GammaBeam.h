#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "combat/guns/GunBase.h"

namespace Engine {
class EffectSettings;
class ParticleSystem;
}  // namespace Engine

namespace Korvane {

/// A wide beam that burns everything inside a trigger, by its first entry's `Damage` a second.
/// The gun's object needs a body, so that it is the one to hear of the trigger's contacts.
class GammaBeam : public GunBase {
public:
    static void Describe(Fields<GammaBeam>& fields);

    void ShowBeam(bool isActive);

    Ref<SceneObject> Beam;
    Ref<Template> DestructionSparkle;
    /// A burning element shows one sparkle in this many seconds.
    float SparkleDelay = 0;

private:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;
    void OnActiveFinished() override;
    void LaunchProjectiles() override;

    void SpawnExplosion(std::uint64_t id, Vec2 position);

    std::map<std::uint64_t, Vec2> _contacts;
    std::vector<Ref<ParticleSystem>> _particles;
    Ref<Collider> _collider;
    Ref<EffectSettings> _effectSettings;
};

}  // namespace Korvane
