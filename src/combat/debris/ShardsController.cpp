/*
 * Spawns what units leave behind. CmdHandleUnitDeath finds the entry for the unit's race, scatters
 * random pieces from it and sets off one explosion, while SpawnComponents and SpawnMateria share
 * one loop and differ only in the prefab. Each shard gets a random starting velocity through its
 * Initialize and moves by itself from then on.
 */
#include "combat/debris/ShardsController.h"

#include "combat/debris/ComponentShard.h"
#include "combat/debris/Shard.h"
#include "core/utils/EnumerableExtensions.h"
#include "engine/content/EnumNames.h"

namespace Korvane {

void ShardsController::ShardData::Describe(Fields<ShardData>& fields) {
    fields.Add("Race", &ShardData::Race);
    fields.Add("Particles", &ShardData::Particles);
    fields.Add("Shards", &ShardData::Shards);
}

void ShardsController::Describe(Fields<ShardsController>& fields) {
    fields.Add("BlueprintCpmponentPrefab", &ShardsController::BlueprintCpmponentPrefab);
    fields.Add("MateriaShardPrefab", &ShardsController::MateriaShardPrefab);
    fields.Add("ShardsData", &ShardsController::ShardsData);
    fields.Add("Gravity", &ShardsController::Gravity);
}

void ShardsController::OnCreate() {
    if (!Existing()) BecomeInstance();
    Object().KeepAcrossScenes();
}

void ShardsController::CmdHandleUnitDeath(RaceType race, int amount, Vec2 worldPosition,
                                          Ref<Template> explosionPrefab) {
    const auto data = std::ranges::find(ShardsData, race, &ShardData::Race);
    if (data == ShardsData.end()) {
        Log::Error("No shards found for {0}", EnumName(race));
        // A race without an entry gets no explosion either, even if the caller passed one.
        return;
    }
    for (int i = 0; i < amount; ++i) {
        const auto piece = Instantiate(PickRandom(data->Shards), worldPosition);
        // The random part is at most 1 long, so Gravity sets the common drift: with (0, -2), the
        // vertical speed lies between -3 and -1.
        piece->Get<Shard>()->Initialize(Random::InsideUnitCircle() + Gravity);
    }
    // Outside the loop, so a death with an amount of 0 still explodes.
    Instantiate(explosionPrefab ? explosionPrefab : data->Particles, worldPosition);
}

void ShardsController::SpawnComponents(int amount, Vec2 position) {
    SpawnResourceShard(BlueprintCpmponentPrefab, amount, position);
}

void ShardsController::SpawnMateria(int amount, Vec2 position) {
    SpawnResourceShard(MateriaShardPrefab, amount, position);
}

void ShardsController::SpawnResourceShard(Ref<Template> prefab, int amount, Vec2 position) {
    for (int i = 0; i < amount; ++i) {
        // The prefab needs a ComponentShard, and a MateriaShard serves as one because it derives
        // from it. Gravity plays no part here.
        Instantiate(prefab, position)->Get<ComponentShard>()->Initialize(Random::InsideUnitCircle());
    }
}

}  // namespace Korvane
