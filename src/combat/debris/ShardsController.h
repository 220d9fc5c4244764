#pragma once

#include <vector>

#include "combat/debris/RaceType.h"
#include "core/Prelude.h"
#include "core/services/ComponentSingleton.h"

namespace Korvane {

/// Makes what a dead unit leaves behind: debris, the explosion, components and materia. It lives for the whole game.
class ShardsController : public Component, public TemplateSingleton<ShardsController> {
public:
    struct ShardData {
        static void Describe(Fields<ShardData>& fields);

        RaceType Race = RaceType::Race1;
        /// The explosion of units that have none of their own.
        Ref<Template> Particles;
        std::vector<Ref<Template>> Shards;
    };

    static void Describe(Fields<ShardsController>& fields);

    Ref<Template> BlueprintCpmponentPrefab;
    Ref<Template> MateriaShardPrefab;
    std::vector<ShardData> ShardsData;
    /// Added to the velocity of every piece of debris.
    Vec2 Gravity{0, 0};

    /// Scatters `amount` pieces of debris and sets off `explosionPrefab`, or else the race's own explosion.
    void CmdHandleUnitDeath(RaceType race, int amount, Vec2 worldPosition, Ref<Template> explosionPrefab);
    void SpawnComponents(int amount, Vec2 position);
    void SpawnMateria(int amount, Vec2 position);
    static void SpawnResourceShard(Ref<Template> prefab, int amount, Vec2 position);

private:
    void OnCreate() override;
};

}  // namespace Korvane
