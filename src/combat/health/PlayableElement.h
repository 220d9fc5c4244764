#pragma once

#include <vector>

#include "core/elements/SceneElementBase.h"

namespace Engine {
class Material;
}

namespace Korvane {

class HpBarBase;

/// Anything on the battlefield that can be hit: it has health, flashes when hurt and is killed at zero.
/// A subclass that overrides a step calls the one here.
class PlayableElement : public NetworkSceneElementBase {
public:
    static void Describe(Fields<PlayableElement>& fields);

    float Health() const { return _currentHealth; }
    float CurrentHealth() const { return _currentHealth; }
    /// Holds the value to `MaxHealth` and announces it. It never kills.
    void SetCurrentHealth(float health);
    float HealthProgress() const { return Clamp01(Share(_currentHealth, MaxHealth)); }
    virtual bool IsAlive() const { return _currentHealth > 0; }

    /// Whether shots on that layer do no damage here. `Hit` does not ask: the shot does.
    virtual bool IsIngoreDamage(int layer) const { return IgnoreDamageFromLayer.Contains(layer); }

    virtual void Move(Vec2 velocity);
    virtual void AddVelocity(Vec2 velocity);
    virtual void Stop();
    /// Sets the body's velocity, like `Move`; `SetVelocity` sets the element's own.
    void SetBodyVelocity(Vec2 velocity);

    virtual void Hit(float damage);
    /// Announces the death, every time it is called, and leaves the removal to the subclass.
    virtual void Kill();
    /// Removes the element without a word.
    virtual void Dispose();

    virtual void AddHealth(float value);
    /// Sets both the maximum and the present health, unannounced.
    void RegisterHealth(float hp);
    /// Changes the maximum of an element that has yet to start.
    void InitializeHealth(float health);
    void ShowHealth();

    float MaxHealth = 1;
    bool IsKilled = false;
    Ref<HpBarBase> HpBar;
    LayerMask IgnoreDamageFromLayer;
    bool ImmuneToDamage = false;

    /// Carries the present health.
    Signal<float> OnHealthChangeSignal;
    Signal<> OnKillSignal;

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void ReportDeath() {}
    virtual void OnHealthChanged(float newHealth);

    /// Lays a hidden copy in the hit material over each sprite that is not a light or a sparkle.
    void CreateHighlight();
    void HighlightOnHit();
    void SetHighlights(bool flag);

    float _currentHealth = 0;

private:
    Routine Flash();

    Ref<Material> _materialOnHit;
    std::vector<Ref<SpriteRenderer>> _spriteHighlights;
};

}  // namespace Korvane
