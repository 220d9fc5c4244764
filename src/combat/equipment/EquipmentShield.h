#pragma once

#include <vector>

#include "combat/equipment/EquipmentControllerBase.h"
#include "core/events/EventManager.h"
#include "core/timers/TimeThreshold.h"

namespace Engine {
class AudioClip;
class EffectSettings;
class ParticleSystem;
class Tweener;
}  // namespace Engine

namespace Korvane {

class Ship;

/// As a fitted item, a shield value with a capacity. As the energy-shield system, a stock of charges that each make
/// the ship immune for a while.
class EquipmentShield : public EquipmentControllerBase, public IListener {
public:
    static void Describe(Fields<EquipmentShield>& fields);

    /// Sets it up as an item.
    void Initialize(EquipmentPtr equipment) override;
    /// Sets it up as the energy shield, once its charges and duration are set.
    void InitNew(Ref<Korvane::Ship> ship);
    bool HasCollider() const override { return false; }
    /// Grows or shrinks to enclose the ship.
    void AdaptSize();

    /// The capacity.
    float BlockRatio() const { return _blockRatio; }
    float CurrentValue() const { return _currentValue; }
    bool IsFull() const { return _currentValue >= _blockRatio; }
    void SetValue(float value, bool broadcast = true);
    void AddValue(float value, bool broadcast = true) { SetValue(_currentValue + value, broadcast); }

    float RegenerationPerSecond() const { return _regenerationPerSecond; }
    void BoostRegeneration(float boost) { _regenerationPerSecond *= boost; }
    void ReduceRegeneration(float penalty) { _regenerationPerSecond = Share(_regenerationPerSecond, penalty); }

    Ref<Korvane::Ship> Ship() const { return _ship; }
    int CurrentBullets() const { return _currentBullets; }
    void SetCurrentBullets(int charges) { _currentBullets = charges; }
    int MaxUsability() const { return _maxUsability; }
    void SetMaxUsability(int charges) { _maxUsability = charges; }
    float VisibileDuration() const { return _visibileDuration; }
    void SetVisibileDuration(float seconds) { _visibileDuration = seconds; }

    /// Uses a charge, unless there is none or one is running.
    void TryToStart();
    void SetVisible(bool isVisible, bool broadcast = true);
    /// Shows where something touched the raised shield.
    void ShowDamageEffect(Vec2 worldPos);

    void OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) override;

    /// The parent of the hit effects.
    Ref<SceneObject> EffectRenderer;
    float RegenThreshold = 4;
    /// How much wider than the ship the shield is.
    float ScaleOffset = 0.6f;
    Ref<Template> HitEffect;
    Ref<Template> HitExplosion;
    TimeThreshold DamageVisualTimeThreshold;
    bool UseLookAtForExplosion = false;
    bool CenterOnSpawn = false;
    /// The hit effect is a picture of its own, turned to the contact, instead of a material laid over the shield.
    bool CreateMechInstanceOnHit = false;
    float AngleFix = 0;
    /// The render queue of the next hit effect, so that newer ones are drawn over older ones.
    int CurrentQueue = FirstQueue;
    bool IsVisible = true;

    Signal<float> OnValueChangedSignal;
    Signal<bool> OnVisibleChangeSignal;

private:
    static constexpr int FirstQueue = 3001;
    static constexpr int LastQueue = 4001;

    void OnDisable() override;

    void SetupTransform() override { Object().SetLocalPosition({0, 0}); }
    bool CanModifyAttribute(ShipIngameAttribute attr) const override;
    void AcceptStats(ShipIngameAttribute attr, float value) override;

    void CollectEffects();
    Routine AnnounceToHud();
    Routine Protect();
    void Lower();
    void ShowWarning(bool show);
    void SpawnHitEffect(Vec2 point);
    void SpawnHitExplosion(Vec2 point);

    Ref<SceneObject> _effectBeforeEnd;
    float _timeEffectBeforeEnd = 1;
    float _visibileDuration = 2;
    Ref<AudioClip> _startSound;

    float _blockRatio = 0;
    float _regenerationPerSecond = 0;
    float _currentValue = 0;
    Ref<Korvane::Ship> _ship;
    int _currentBullets = 0;
    int _maxUsability = 0;

    std::vector<Ref<ParticleSystem>> _particles;
    std::vector<Ref<Tweener>> _tweens;
    Ref<EffectSettings> _effectSettings;
};

}  // namespace Korvane
