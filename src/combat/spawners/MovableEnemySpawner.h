#pragma once

#include <vector>

#include "combat/spawners/EnemySpawner.h"
#include "engine/tween/Ease.h"

namespace Korvane {

/// Sends each of its units along one path.
class MovableEnemySpawner : public EnemySpawner {
public:
    static void Describe(Fields<MovableEnemySpawner>& fields);

    float MoveDuration = 0;
    Ease EaseType = Ease::Linear;
    /// Children that mark the path; they are used up when the spawner wakes.
    std::vector<Ref<SceneObject>> PathPoints;
    /// In the spawner's space.
    std::vector<Vec2> Path;

    void Initialize() override;

protected:
    void Spawn() override;
    void OnSpawnFinished() override;

private:
    void CapturePath();
    void CarryPathOffScreen();
};

}  // namespace Korvane
