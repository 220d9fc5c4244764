#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Korvane {

/// Keeps scenery coming: spawns it at random along a line above the screen, carries it, and clears it away below.
class WorldSpawner : public Component {
public:
    struct SpawnData {
        static void Describe(Fields<SpawnData>& fields);

        Ref<Template> Prefab;
        float VerticalOffset = 0;
        /// The least and the greatest scale.
        Vec2 ScaleDiff{1, 1};
    };

    static void Describe(Fields<WorldSpawner>& fields);

    float DurationBetweenSpawn = 1;
    /// Half the line's width, and its height in the world.
    Vec2 SpawnLine{0, 0};
    float DestructionLine = 0;
    std::vector<SpawnData> ObjectsToSpawn;

private:
    void OnStart() override;

    void Spawn();
    Routine RemovePassed();
};

}  // namespace Korvane
