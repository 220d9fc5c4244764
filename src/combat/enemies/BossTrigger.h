#pragma once

#include <vector>

#include "core/elements/SceneElementBase.h"

namespace Korvane {

class EnemyBase;

/// Halts the scrolling until its targets are dead, then resumes it or ends the level.
class BossTrigger : public NetworkSceneElementBase {
public:
    static void Describe(Fields<BossTrigger>& fields);

    std::vector<Ref<EnemyBase>> Targets;
    bool IsGameEnd = false;
    bool IsActive = false;

    void EndGame() { IsActive = false; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;
};

}  // namespace Korvane
