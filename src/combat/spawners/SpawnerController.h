#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/timers/DummyTimer.h"

namespace Korvane {

class EnemySpawner;

struct SpawnerData {
    static void Describe(Fields<SpawnerData>& fields);

    /// Seconds into the level.
    float SpawnTime = 0;
    Ref<EnemySpawner> Spawner;
    TimerPtr Timer;

    void SetTimeScale(float timeScale) const;
    void Dispose() const;
};

/// Starts spawners by the clock instead of by the scrolling.
class SpawnerController : public Component {
public:
    static void Describe(Fields<SpawnerController>& fields);

    std::vector<SpawnerData> Spawners;

    /// Makes the delays follow the level's time scale.
    void SetTimeScale(float timeScale);

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Korvane
