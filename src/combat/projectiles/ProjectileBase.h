#pragma once

#include <string_view>
#include <vector>

#include "combat/health/PlayableElement.h"

namespace Engine {
class AudioClip;
class ParticleSystem;
}  // namespace Engine

namespace Korvane {

/// A shot: it flies in a straight line, hits what it touches and dies with a sound and an effect. Having health, it
/// can be shot down.
class ProjectileBase : public PlayableElement {
public:
    static void Describe(Fields<ProjectileBase>& fields);

    Ref<Template> DestructionSparkle;
    Vec2 DestructionSpawnPoint{0, 0};
    std::vector<Ref<AudioClip>> DestructionClips;
    /// Trails that stay behind to fade when the shot is gone.
    std::vector<Ref<ParticleSystem>> DetachableParticles;
    float Damage = 0;
    Ref<SceneObject> IgnoreOnCollide;

    /// Called by whatever launches the shot, right after making it.
    virtual void Initialize(float damage, Vec2 direction, Vec2 velocity, float speed);
    void Kill() override;

    virtual void ApplyDamage(Ref<PlayableElement> element);
    virtual void ApplyDamage(Ref<PlayableElement> element, float damage);
    static bool ShouldIgnore(std::string_view otherTag);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

    /// Hands the shot's damage to the aspects on its object.
    void InitAspects();
    void SpawnDestructionSound();
    void SpawnSparkle();
    virtual void SpawnSparkle(Vec2 worldPoint);

private:
    Routine SlowToStop();

    bool _stopByDelay = false;
    float _delayToStop = 2;
};

}  // namespace Korvane
