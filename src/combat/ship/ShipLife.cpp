// What happens to the ship when it is hurt: damage, death, revival and repair.

#include "combat/ship/Ship.h"

#include "combat/equipment/EquipmentReactor.h"
#include "combat/loot/LootShipSystem.h"
#include "combat/systems/ShipSystemsController.h"
#include "core/events/SignalProvider.h"
#include "core/services/IAchievementManager.h"
#include "core/settings/UserSettings.h"
#include "core/timers/TimerManager.h"
#include "flow/game/GameManager.h"
#include "flow/level/SceneController.h"

namespace Korvane {

namespace {

// Seconds between two steps of a repair.
constexpr float RepairInterval = 0.1f;

// A hit of 10 costs 5 on Easy, 13 on Hard and 10 otherwise.
float DamageFactor(GameDifficulty difficulty) {
    if (difficulty == GameDifficulty::Easy) return 0.5f;
    return difficulty == GameDifficulty::Hard ? 1.3f : 1;
}

}  // namespace

void Ship::PercentPerDifficulty::Describe(Fields<PercentPerDifficulty>& fields) {
    fields.Add("Difficulty", &PercentPerDifficulty::Difficulty);
    fields.Add("HealthPercent", &PercentPerDifficulty::HealthPercent);
}

void Ship::ReviveData::Describe(Fields<ReviveData>& fields) {
    fields.Add("Lives", &ReviveData::Lives);
    fields.Add("Percents", &ReviveData::Percents);
    fields.Add("Delay", &ReviveData::Delay);
    fields.Add("SpawnOnDestruction", &ReviveData::SpawnOnDestruction);
}

GameDifficulty Ship::DifficultyLevel() { return UserSettings::Instance().Difficulty; }

void Ship::Hit(float damage) {
    OnHitTakenSignal.Dispatch(damage);
    _isHittedByEnemy = true;

    const float scaled = damage * DamageFactor(DifficultyLevel());
    Shooter::Hit(scaled);
    // An immune ship has sent the signal and been marked as hit, but posts no damage event. The
    // event carries the scaled damage, unlike the signal.
    if (ImmuneToDamage) return;
    EventManager::Instance()->PostNotification(EVENT_TYPE::PLAYER_GET_DAMAGE, this, EventParam::List(this, scaled));
}

void Ship::GrantImmunity() {
    ++_immunities;
    ImmuneToDamage = true;
}

void Ship::WithdrawImmunity() {
    // The check for zero lets a surplus withdrawal pass without effect. After two grants, the
    // first withdrawal leaves the ship immune and the second ends it.
    if (_immunities > 0 && --_immunities == 0) ImmuneToDamage = false;
}

void Ship::Kill() {
    // A second call while the ship is dead would start another timer, and so another revival that
    // costs a life.
    if (IsKilled) return;
    Shooter::Kill();
    Instantiate(Explosion, Object().Position());
    SetCurrentHealth(0);
    Achiever().ReportPlayerKilled();
    if (!CanRevive()) return Dispose();

    SetActive(false);
    // The delay runs on a timer and not in a routine of the ship, because switching the ship off
    // cuts its routines short.
    TimerManager::CreateAndStart({this, &Ship::StartRevive}, _reviveData.Delay);
}

void Ship::Dispose() {
    SetActive(false);
    SignalProvider::OnPlayedDeathSignal().Dispatch(this);
}

void Ship::OnDisable() {
    // The routines that would have ended these have just been cut short.
    SetHighlights(false);
    while (_immunities > 0) WithdrawImmunity();
}

bool Ship::CanRevive() const { return GameManager::Instance()->IsCampaignMode() && Lives() > 0; }

void Ship::StartRevive() { SceneController::Instance()->ShowWarp(Object().Position()).AddOnce(this, &Ship::Revive); }

void Ship::Revive() {
    IsKilled = false;
    --_reviveData.Lives;
    // Granted before the ship is switched on, so that it cannot be hurt in between. The grant is
    // paired with the withdrawal in StayImmuneAfterRevive, whose routine has to start after
    // SetActive.
    GrantImmunity();
    SetCurrentHealth(MaxHealth * ReviveHealthShare());
    Object().SetLocalScale(_defaultScale);
    SetActive(true);

    OnRevivedSignal.Dispatch();
    Instantiate(_reviveData.SpawnOnDestruction, Object().Position());
    if (_reactor) _reactor->RestoreAll();
    StartRoutine(StayImmuneAfterRevive());
}

float Ship::ReviveHealthShare() const {
    const auto entry = std::ranges::find(_reviveData.Percents, DifficultyLevel(), &PercentPerDifficulty::Difficulty);
    // A difficulty without an entry revives at full health. With a MaxHealth of 200, an entry of
    // 0.5 gives 100.
    return entry == _reviveData.Percents.end() ? 1 : entry->HealthPercent;
}

Routine Ship::StayImmuneAfterRevive() {
    // If the ship is switched off during this wait, OnDisable withdraws the immunity instead.
    co_await Seconds(GameSettings::PlayerShipDefaultData()->TimeIgnoreDamageAfterRevive());
    WithdrawImmunity();
}

void Ship::GainLives(const LootShipSystem& loot) {
    if (loot.SystemType() != ShipSystemsType::Resurrection) return;
    const auto* level = ShipSystemsController::Instance()->GetDataByCurrentLevel(ShipSystemsType::Resurrection);
    if (!level || static_cast<float>(Lives()) >= level->ExtraValue) return;

    // The level's ExtraValue caps the lives: with 2 lives, a loot of 3 and a cap of 4, the ship
    // ends with 4. At the cap the loot is ignored and no signal is sent.
    SetLives(std::min(Lives() + loot.Count(), static_cast<int>(level->ExtraValue)));
    OnAddLivesSignal.Dispatch();
}

Routine Ship::RepairRoutined(float duration) {
    // A duration of 0.4 s gives steps of 0.25, so four ticks each add a quarter of MaxHealth.
    // Durations below one interval, zero included, are raised to it and repair everything in a
    // single tick.
    const float step = RepairInterval / std::max(duration, RepairInterval);
    for (float progress = 0; progress < 1; progress += step) {
        co_await Seconds(RepairInterval);
        // Starts from the health of the moment, so damage taken during the repair is not undone.
        SetCurrentHealth(_currentHealth + step * MaxHealth);
    }
}

}  // namespace Korvane
