/*
 * Runs a hostile unit from registration to death. OnCreate registers it, OnStart scales its health
 * and announces it, and the visibility callbacks turn its guns on and off. Kill explodes it, rolls
 * its drops, disposes of it and posts the death, while Dispose alone removes it with none of
 * these. Both do nothing once IsKilled is set.
 */
#include "combat/enemies/EnemyBase.h"

#include "combat/aspects/BehaviourAspect.h"
#include "combat/debris/ShardsController.h"
#include "combat/guns/GunBase.h"
#include "core/events/EventManager.h"
#include "core/services/IAchievementManager.h"
#include "core/settings/UserSettings.h"
#include "flow/level/GameController.h"

namespace Korvane {

namespace {

constexpr float EasyMateriaFactor = 1.25f;

// Easy turns 100 health into 40 and Hard into 115; other difficulties leave it unchanged.
float HealthFactor(GameDifficulty difficulty) {
    if (difficulty == GameDifficulty::Easy) return 0.4f;
    return difficulty == GameDifficulty::Hard ? 1.15f : 1;
}

}  // namespace

void EnemyBase::AmountRange::Describe(Fields<AmountRange>& fields) {
    fields.Add("Min", &AmountRange::Min);
    fields.Add("Max", &AmountRange::Max);
}

void EnemyBase::Describe(Fields<EnemyBase>& fields) {
    fields.Include<Shooter>();
    fields.Add("MateriaAmountOnDeath", &EnemyBase::MateriaAmountOnDeath);
    fields.Add("ExplosionPrefab", &EnemyBase::ExplosionPrefab);
    fields.Add("CanSpawnLoot", &EnemyBase::CanSpawnLoot);
    fields.Add("DamageOnPlayerContact", &EnemyBase::DamageOnPlayerContact);
    fields.Add("SurvivesRam", &EnemyBase::SurvivesRam);
    fields.Add("Race", &EnemyBase::Race);
    fields.Add("ShardsOnExplosion", &EnemyBase::ShardsOnExplosion);
    fields.Add("ComponentDropChance", &EnemyBase::ComponentDropChance);
    fields.Add("MinComponentsOnKill", &EnemyBase::MinComponentsOnKill);
    fields.Add("MaxComponentsOnKill", &EnemyBase::MaxComponentsOnKill);
}

void EnemyBase::OnCreate() {
    Shooter::OnCreate();
    Aspects = Object().GetAll<BehaviourAspect>();
    GameController::Instance()->RegisterUnit(this);
}

void EnemyBase::OnStart() {
    // Comes before the notification, so that listeners to ENEMY_SPAWNED are told after the health
    // has been scaled.
    AdjustStats();
    Shooter::OnStart();
    EventManager::Instance()->PostNotification(EVENT_TYPE::ENEMY_SPAWNED, this, this);
}

void EnemyBase::AdjustStats() { InitializeHealth(MaxHealth * HealthFactor(UserSettings::Instance().Difficulty)); }

void EnemyBase::OnBecameVisible() {
    if (Guns.empty()) return;
    _isVisible = true;
    Fire();
}

void EnemyBase::OnBecameInvisible() {
    if (Guns.empty()) return;
    _isVisible = false;
    HoldFire();
}

void EnemyBase::Fire() { CommandGuns(Guns, &GunBase::Fire); }
void EnemyBase::HoldFire() { CommandGuns(Guns, &GunBase::HoldFire); }
void EnemyBase::LockFire() { CommandGuns(Guns, &GunBase::LockFire); }
void EnemyBase::UnlockFire() { CommandGuns(Guns, &GunBase::UnlockFire); }

void EnemyBase::SetAspectsActive(bool isActive) {
    // Looked up again, so that aspects added since OnCreate are switched too.
    Aspects = Object().GetAll<BehaviourAspect>();
    for (const auto& aspect : Aspects) aspect->SetActive(isActive);
}

bool EnemyBase::RollDropChance() const { return Random::Value() <= ComponentDropChance; }

// The upper bound of Range is exclusive, hence the 1 added: with 2 and 4 the roll gives 2, 3 or 4.
int EnemyBase::RollDropAmount() const { return Random::Range(MinComponentsOnKill, MaxComponentsOnKill + 1); }

int EnemyBase::RollMateriaDropAmount() const {
    const int amount = Random::Range(MateriaAmountOnDeath.Min, MateriaAmountOnDeath.Max + 1);
    const bool isEasy = UserSettings::Instance().Difficulty == GameDifficulty::Easy;
    // Rounded up, so that any drop above zero gains on Easy: 1 gives 1.25 and so 2, and 5 gives
    // 6.25 and so 7.
    return isEasy ? static_cast<int>(std::ceil(amount * EasyMateriaFactor)) : amount;
}

void EnemyBase::Kill() {
    if (IsKilled) return;
    Explode();
    SpawnDrops();
    // Has to run before IsKilled is set, or it would return at once. The call is virtual and also
    // runs a subclass's clean-up, such as ending a path tween.
    Dispose();
    Shooter::Kill();
    EventManager::Instance()->PostNotification(EVENT_TYPE::ENEMY_DIED, this, this);
}

void EnemyBase::Explode() const {
    ShardsController::Instance()->CmdHandleUnitDeath(Race, ShardsOnExplosion, Object().Position(), ExplosionPrefab);
}

void EnemyBase::SpawnDrops() const {
    const auto shards = ShardsController::Instance();
    if (RollDropChance()) shards->SpawnComponents(RollDropAmount(), Object().Position());
    // Asteroids are not units in this sense and drop components only.
    if (IsUnit()) shards->SpawnMateria(RollMateriaDropAmount(), Object().Position());
}

void EnemyBase::Dispose() {
    if (IsKilled) return;
    if (const auto game = GameController::Existing()) game->UnregisterUnit(this);
    Object().Destroy();
}

void EnemyBase::ReportDeath() { Achiever().ReportUnitKilled(); }

}  // namespace Korvane
