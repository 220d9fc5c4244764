/*
 * Raises a shield for a limited time at the cost of one charge and draws the hits on it.
 * Initialize sets the part up from a catalogue item, InitNew from a ship. TryToStart spends a
 * charge and starts Protect, which grants the ship immunity, shows a warning near the end and
 * finishes in Lower. InitNew has to come before that, as Protect needs the ship. Looted charges
 * arrive through OnEvent.
 */
#include "combat/equipment/EquipmentShield.h"

#include "combat/loot/LootShipSystem.h"
#include "combat/ship/Ship.h"
#include "core/audio/NetworkSoundPlayer.h"
#include "engine/effects/EffectSettings.h"
#include "engine/effects/MaterialOnHit.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/tweeners/Tweener.h"

namespace Korvane {

namespace {

// With angles counted from the x axis, the 90 taken off aims the object's top at the point: one
// straight above gives 90 - 90 = 0.
void TurnTowards(SceneObject& object, Vec2 point) { object.SetRotation(AngleOf(point - object.Position()) - 90); }

}  // namespace

void EquipmentShield::Describe(Fields<EquipmentShield>& fields) {
    fields.Add("_effectBeforeEnd", &EquipmentShield::_effectBeforeEnd);
    fields.Add("_timeEffectBeforeEnd", &EquipmentShield::_timeEffectBeforeEnd);
    fields.Add("_startSound", &EquipmentShield::_startSound);
    fields.Add("EffectRenderer", &EquipmentShield::EffectRenderer);
    fields.Add("RegenThreshold", &EquipmentShield::RegenThreshold);
    fields.Add("visibileDuration", &EquipmentShield::_visibileDuration);
    fields.Add("ScaleOffset", &EquipmentShield::ScaleOffset);
    fields.Add("HitEffect", &EquipmentShield::HitEffect);
    fields.Add("HitExplosion", &EquipmentShield::HitExplosion);
    fields.Add("DamageVisualTimeThreshold", &EquipmentShield::DamageVisualTimeThreshold);
    fields.Add("UseLookAtForExplosion", &EquipmentShield::UseLookAtForExplosion);
    fields.Add("CenterOnSpawn", &EquipmentShield::CenterOnSpawn);
    fields.Add("CreateMechInstanceOnHit", &EquipmentShield::CreateMechInstanceOnHit);
    fields.Add("AngleFix", &EquipmentShield::AngleFix);
}

void EquipmentShield::Initialize(EquipmentPtr equipment) {
    EquipmentControllerBase::Initialize(std::move(equipment));
    InitFromEquipment({ShipIngameAttribute::Shield, ShipIngameAttribute::ShieldRegeneration});
    SetValue(_blockRatio);
    CollectEffects();
    SetVisible(false);
}

void EquipmentShield::InitNew(Ref<Korvane::Ship> ship) {
    _effectSettings = Object().GetInChildren<EffectSettings>();
    CollectEffects();
    _ship = ship;
    ShowWarning(false);
    SetupTransform();
    SetVisible(false);
    StartRoutine(AnnounceToHud());
    EventManager::Instance()->AddListener(EVENT_TYPE::PLAYER_GAIN_LOOT_COMPONENT, this);
}

void EquipmentShield::CollectEffects() {
    _particles = Object().GetAllInChildren<ParticleSystem>();
    _tweens = Object().GetAllInChildren<Tweener>();
}

Routine EquipmentShield::AnnounceToHud() {
    // The wait lets listeners that register later in this frame get the message too; the counts
    // are read after it.
    co_await NextFrame();
    EventManager::Instance()->PostNotification(
        EVENT_TYPE::UI_INIT_SUPER_WEAPON, this,
        EventParam::List(ShipSystemsType::EnergyShield, _currentBullets, _maxUsability));
}

void EquipmentShield::AdaptSize() {
    const Vec2 size = Object().GetInParents<Korvane::Ship>()->CachedCollider()->Bounds().Size();
    const float diameter = ScaleOffset + std::max(size.x, size.y);
    // Dividing by the parent's world scale makes the diameter hold in world units: a 2 by 3 ship
    // with offset 0.5 gives 3.5, and under a parent scaled by 2 the local scale is 1.75.
    Object().SetLocalScale(Vec2(diameter / Object().Parent()->WorldScale().x));
}

void EquipmentShield::SetValue(float value, bool broadcast) {
    _currentValue = std::min(value, _blockRatio);
    if (broadcast) OnValueChangedSignal.Dispatch(_currentValue);
}

bool EquipmentShield::CanModifyAttribute(ShipIngameAttribute attr) const {
    return attr == ShipIngameAttribute::Shield || attr == ShipIngameAttribute::ShieldRegeneration;
}

void EquipmentShield::AcceptStats(ShipIngameAttribute attr, float value) {
    if (attr == ShipIngameAttribute::Shield) _blockRatio = value;
    if (attr == ShipIngameAttribute::ShieldRegeneration) _regenerationPerSecond = value;
}

void EquipmentShield::OnEvent(EVENT_TYPE eventType, Ref<Component>, const EventParam& param) {
    if (eventType != EVENT_TYPE::PLAYER_GAIN_LOOT_COMPONENT) return;
    const auto loot = param.AsRef<LootShipSystem>();
    if (loot && loot->SystemType() == ShipSystemsType::EnergyShield) {
        // Charges above the limit are lost: with 2 held, a limit of 3 and 2 found, 3 remain.
        _currentBullets = std::min(_currentBullets + loot->Count(), _maxUsability);
    }
}

void EquipmentShield::TryToStart() {
    // A call while the shield is up costs no charge and grants no second immunity.
    if (IsVisible || _currentBullets <= 0) return;
    --_currentBullets;
    EventManager::Instance()->PostNotification(EVENT_TYPE::PLAYER_USED_SHIELD, this);
    StartRoutine(Protect());
}

Routine EquipmentShield::Protect() {
    _ship->GrantImmunity();
    if (_startSound) NetworkSoundPlayer::PlayAt(_startSound, Object().Position());
    SetVisible(true);
    // Keeps both waits from going negative. With 5 s visible and 2 s of warning the waits are 3
    // and 2; a warning of 8 s is cut to 5 and shows from the start.
    const float warning = std::clamp(_timeEffectBeforeEnd, 0.f, _visibileDuration);
    co_await Seconds(_visibileDuration - warning);
    ShowWarning(true);
    co_await Seconds(warning);
    Lower();
}

void EquipmentShield::Lower() {
    SetVisible(false);
    _ship->WithdrawImmunity();
    ShowWarning(false);
}

// Visible here means that Protect's immunity is still in force, so it is withdrawn only if
// granted.
void EquipmentShield::OnDisable() {
    // The ship's death cuts a running charge short.
    if (_ship && IsVisible) Lower();
}

void EquipmentShield::ShowWarning(bool show) {
    if (_effectBeforeEnd) _effectBeforeEnd->SetActive(show);
}

void EquipmentShield::SetVisible(bool isVisible, bool broadcast) {
    // A repeated value ends here, so the signal is not sent twice and the effects are not
    // restarted.
    if (std::exchange(IsVisible, isVisible) == isVisible) return;
    if (broadcast) OnVisibleChangeSignal.Dispatch(isVisible);
    if (_effectSettings) _effectSettings->SetVisible(isVisible);
    for (const auto& particles : _particles) isVisible ? particles->Play() : particles->Stop();
    for (const auto& tween : _tweens) tween->Play(isVisible);
}

void EquipmentShield::ShowDamageEffect(Vec2 worldPos) {
    // Tested in this order, a hit on a hidden shield does not reach the time threshold.
    if (!IsVisible || !DamageVisualTimeThreshold.Activate()) return;
    if (HitEffect) SpawnHitEffect(worldPos);
    // Steps through the render queues so that successive hits get different ones; after LastQueue
    // it starts over at FirstQueue.
    CurrentQueue = CurrentQueue < LastQueue ? CurrentQueue + 1 : FirstQueue;
    if (HitExplosion) SpawnHitExplosion(worldPos);
}

void EquipmentShield::SpawnHitEffect(Vec2 point) {
    const auto effect = Instantiate(HitEffect, EffectRenderer);
    effect->SetLocalPosition({0, 0});
    if (CreateMechInstanceOnHit) {
        effect->SetLocalScale({1, 1});
        // Follows the centring, since the direction is measured from the effect's own position.
        // AngleFix is added afterwards, as setting the rotation would overwrite it.
        TurnTowards(*effect, point);
        effect->Rotate(AngleFix);
        // A thousand lower is behind the shield's own picture.
        effect->Get<Renderer>()->OwnMaterial().RenderQueue = CurrentQueue - 1000;
    } else {
        const auto mark = effect->Get<MaterialOnHit>();
        mark->SetMaterialQueue(CurrentQueue);
        mark->UpdateMaterial({Object(), point, {0, 0}});
    }
}

void EquipmentShield::SpawnHitExplosion(Vec2 point) {
    const auto explosion = Instantiate(HitExplosion, point, 0, EffectRenderer);
    explosion->SetLocalScale({1, 1});
    // Done before the turn: the explosion spawns on the hit point itself, and only from the centre
    // does that point lie in a direction.
    if (CenterOnSpawn) explosion->SetLocalPosition({0, 0});
    if (UseLookAtForExplosion) TurnTowards(*explosion, point);
}

}  // namespace Korvane
