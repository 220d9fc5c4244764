/*
 * Components that sit beside a spawner and alter its units as they are made. The shared base
 * subscribes to the spawner's signal in OnCreate, and the signal then brings a unit to the
 * subclass's Adapt. Two of the adapters leave the lasting work to a component they put on the
 * unit, such as a tweener or the delayed layer change.
 */
#include "combat/spawners/SpawnAdapters.h"

#include "combat/aspects/FollowPlayer.h"
#include "combat/spawners/EnemySpawner.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/tweeners/Tweeners.h"

namespace Korvane {

void SpawnAdapter::OnCreate() {
    // Needs an EnemySpawner on the same object; the result is used without a null check.
    Object().Get<EnemySpawner>()->OnUnitSpawnSignal.AddListener(this, &SpawnAdapter::Adapt);
}

void FollowerSpawnAdapter::Describe(Fields<FollowerSpawnAdapter>& fields) {
    fields.Add("Delay", &FollowerSpawnAdapter::Delay);
    fields.Add("InitialMoveDirection", &FollowerSpawnAdapter::InitialMoveDirection);
}

void FollowerSpawnAdapter::Adapt(Ref<SceneObject> unit) {
    // A unit that already has the component keeps it and merely gets new settings.
    const auto follower = unit->GetOrAdd<FollowPlayer>();
    follower->ActivationDelay = Delay;
    follower->Move(InitialMoveDirection);
}

void ShiftSortingOrder::Describe(Fields<ShiftSortingOrder>& fields) {
    fields.Add("InitialLayerName", &ShiftSortingOrder::InitialLayerName);
    fields.Add("InitialLayerOrder", &ShiftSortingOrder::InitialLayerOrder);
    fields.Add("Delay", &ShiftSortingOrder::Delay);
}

void ShiftSortingOrder::Adapt(Ref<SceneObject> unit) {
    const auto sprite = unit->Get<SpriteRenderer>();
    // The unit's own layer and order are read as the final ones before Initialize overwrites them
    // on the sprite. With InitialLayerOrder -1 on a unit of order 5, it is drawn at -1 for `Delay`
    // seconds and then at 5 again.
    unit->Add<DelayedSortingOrderShift>()->Initialize(InitialLayerName, InitialLayerOrder, sprite->SortingLayer.Name(),
                                                      sprite->SortingOrder, Delay);
}

void SpawnUnitAlign::Describe(Fields<SpawnUnitAlign>& fields) {
    fields.Add("Rotation", &SpawnUnitAlign::Rotation);
    fields.Add("Duration", &SpawnUnitAlign::Duration);
}

void SpawnUnitAlign::Adapt(Ref<SceneObject> unit) {
    const auto turn = unit->Add<RotationTweener>();
    turn->To = Rotation;
    turn->Duration = Duration;
    // Played last, once the target angle and duration are set.
    turn->PlayForward();
}

void DelayedSortingOrderShift::Initialize(std::string initialLayerName, int initialLayerOrder,
                                          std::string finalLayerName, int finalLayerOrder, float delay) {
    InitialLayerName = std::move(initialLayerName);
    InitialLayerOrder = initialLayerOrder;
    FinalLayerName = std::move(finalLayerName);
    FinalLayerOrder = finalLayerOrder;
    Delay = delay;
    // Applied at once, so the unit need not wait for OnStart to leave its own layer.
    Apply(InitialLayerName, InitialLayerOrder);
}

void DelayedSortingOrderShift::OnStart() {
    // The delay counts from OnStart, not from Initialize, so Initialize must have filled the
    // fields by then.
    CallAfter(Delay, [this] { Apply(FinalLayerName, FinalLayerOrder); });
    Apply(InitialLayerName, InitialLayerOrder);
}

void DelayedSortingOrderShift::Apply(const std::string& layerName, int order) {
    const auto sprite = Object().Get<SpriteRenderer>();
    sprite->SortingLayer = SortingLayer::Named(layerName);
    sprite->SortingOrder = order;
}

}  // namespace Korvane
