/*
 * Runs a wave: waits, makes `Amount` units with a delay between them, then destroys its own object
 * once no enemy is left among its children. Touching the activation trigger or a direct call leads
 * to Initialize, which starts the SpawnUnits routine; that calls Spawn for a unit and
 * OnSpawnFinished at the end, which sets up the repeated life-time check. Subclasses replace these
 * virtual steps and keep the routine's timing.
 */
#include "combat/spawners/EnemySpawner.h"

#include "combat/enemies/EnemyBase.h"
#include "core/events/EventManager.h"
#include "core/timers/TimerManager.h"
#include "core/utils/EnumerableExtensions.h"
#include "core/utils/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {

void EnemySpawner::Describe(Fields<EnemySpawner>& fields) {
    fields.Add("Prefab", &EnemySpawner::Prefab);
    fields.Add("Amount", &EnemySpawner::Amount);
    fields.Add("SpawnDelay", &EnemySpawner::SpawnDelay);
    fields.Add("ActivationDelay", &EnemySpawner::ActivationDelay);
    fields.Add("DetachFromParent", &EnemySpawner::DetachFromParent);
    fields.Add("UnitParentFree", &EnemySpawner::UnitParentFree);
    fields.Add("SpawnEffect", &EnemySpawner::SpawnEffect);
    fields.Add("SpawnEffectTimeOffset", &EnemySpawner::SpawnEffectTimeOffset);
    fields.Add("DeactivateOnExit", &EnemySpawner::DeactivateOnExit);
    fields.Add("BossSpawner", &EnemySpawner::BossSpawner);
    fields.Handler("Initialize", &EnemySpawner::Initialize);
}

void EnemySpawner::OnCreate() {
    if (const auto marker = Object().Get<SpriteRenderer>()) marker->SetEnabled(false);
}

void EnemySpawner::OnStart() {
    _pauseRnd = Random::Range(0.05f, 0.2f);
    if (BossSpawner) return;
    EventManager::Instance()->PostNotification(EVENT_TYPE::COUNT_ENEMIES_FROM_SPAWNER, this,
                                               EventParam::List(Prefab, Amount));
}

void EnemySpawner::OnTriggerEnter(Collider& other) {
    // A spawner that a controller, a boss or a gun has already woken is past the wake-up line's concern.
    if (!_isAwake && other.Object().HasTag(Tags::SpawnersActivationTrigger)) Initialize();
}

// Cuts an unfinished wave short, so OnSpawnFinished is not reached. `_isAwake` stays true, so
// meeting the trigger again starts no new wave.
void EnemySpawner::OnTriggerExit(Collider& other) {
    if (!DeactivateOnExit || !other.Object().HasTag(Tags::SpawnersActivationTrigger)) return;
    SetEnabled(false);
    StopAllRoutines();
}

void EnemySpawner::Initialize() {
    _isAwake = true;
    if (DetachFromParent) Object().SetParent(nullptr);
    StartRoutine(SpawnUnits());
}

Routine EnemySpawner::SpawnUnits() {
    if (ActivationDelay > 0) co_await Seconds(ActivationDelay);
    // Waited even when ActivationDelay is 0. Until OnStart draws a random value, `_pauseRnd` holds
    // its default of 0.05.
    co_await Seconds(_pauseRnd);

    // Starts at 0, so the first unit comes without SpawnDelay, in the same frame as its effect.
    float countdown = 0;
    for (int made = 0; made < Amount; ++made) {
        bool isAnnounced = !SpawnEffect;
        while (true) {
            // With SpawnDelay 1 and an offset of 0.3, the effect shows about 0.7 seconds after the
            // previous unit and the next unit 0.3 seconds later. An offset above SpawnDelay shows
            // it as soon as the countdown begins.
            if (!isAnnounced && countdown <= SpawnEffectTimeOffset) {
                Instantiate(SpawnEffect, Object().Position(), SpawnEffect->Root().LocalRotation(), Object());
                isAnnounced = true;
            }
            if (countdown <= 0) break;
            countdown -= Time::Delta();
            co_await NextFrame();
        }
        Spawn();
        countdown = SpawnDelay;
    }
    OnSpawnFinished();
}

Ref<SceneObject> EnemySpawner::MakeUnit(Vec2 position) const {
    return Instantiate(Prefab, position, Prefab->Root().LocalRotation());
}

void EnemySpawner::Spawn() {
    const auto unit = MakeUnit(Object().Position());
    // OnLifeTimeCheck looks for enemies among the children, so units left free do not keep the
    // spawner alive.
    if (!UnitParentFree) unit->SetParent(Object());
    OnUnitSpawnSignal.Dispatch(unit);
}

void EnemySpawner::OnSpawnFinished() { CheckLifeTimeEvery(10); }

void EnemySpawner::CheckLifeTimeEvery(float seconds) {
    TimerManager::CreateAndStart({this, &EnemySpawner::OnLifeTimeCheck}, seconds, false, true);
}

void EnemySpawner::OnLifeTimeCheck() {
    if (!Object().GetInChildren<EnemyBase>()) Dispose();
}

void EnemySpawner::Dispose() { Object().Destroy(); }

void RandomEnemySpawner::Describe(Fields<RandomEnemySpawner>& fields) {
    fields.Include<EnemySpawner>();
    fields.Add("PrefabsPool", &RandomEnemySpawner::PrefabsPool);
}

void RandomEnemySpawner::Spawn() {
    // MakeUnit reads `Prefab`, so the draw must come before the base Spawn.
    Prefab = PickRandom(PrefabsPool);
    EnemySpawner::Spawn();
}

}  // namespace Korvane
