/*
 * Fills the scene with random scenery and takes it away again further down. OnStart begins a
 * repeating timer for Spawn and a routine for RemovePassed; the two share only the spawner's
 * children, where the first puts pieces and the second looks for them.
 */
#include "flow/stage/WorldSpawner.h"

#include "core/timers/TimerManager.h"
#include "core/utils/EnumerableExtensions.h"

namespace Korvane {

void WorldSpawner::SpawnData::Describe(Fields<SpawnData>& fields) {
    fields.Add("Prefab", &SpawnData::Prefab);
    fields.Add("VerticalOffset", &SpawnData::VerticalOffset);
    fields.Add("ScaleDiff", &SpawnData::ScaleDiff);
}

void WorldSpawner::Describe(Fields<WorldSpawner>& fields) {
    fields.Add("DurationBetweenSpawn", &WorldSpawner::DurationBetweenSpawn);
    fields.Add("SpawnLine", &WorldSpawner::SpawnLine);
    fields.Add("DestructionLine", &WorldSpawner::DestructionLine);
    fields.Add("ObjectsToSpawn", &WorldSpawner::ObjectsToSpawn);
}

void WorldSpawner::OnStart() {
    if (ObjectsToSpawn.empty()) return Log::Error("No ObjectsToSpawn found for {0}", Object().Name());
    TimerManager::CreateAndStart({this, &WorldSpawner::Spawn}, DurationBetweenSpawn, false, true);
    StartRoutine(RemovePassed());
}

void WorldSpawner::Spawn() {
    const SpawnData entry = PickRandom(ObjectsToSpawn);
    // With SpawnLine {6, 12} and an offset of 2, a piece appears at height 14, anywhere from -6 to
    // 6 across.
    const Vec2 position{Random::Range(-SpawnLine.x, SpawnLine.x), SpawnLine.y + entry.VerticalOffset};
    const auto scenery = Instantiate(entry.Prefab, position, Random::Range(0.f, 359.f), Object());
    scenery->SetLocalScale(Vec2(Random::Range(entry.ScaleDiff.x, entry.ScaleDiff.y)));
}

Routine WorldSpawner::RemovePassed() {
    for (;;) {
        co_await Seconds(3);
        // Walks the whole tree through a list of its own, as nested objects are measured one by
        // one, by their own height.
        for (auto pending = Object().Children(); !pending.empty();) {
            const auto object = pending.back();
            pending.pop_back();
            if (object->Position().y < DestructionLine) object->Destroy();
            std::ranges::copy(object->Children(), std::back_inserter(pending));
        }
    }
}

}  // namespace Korvane
