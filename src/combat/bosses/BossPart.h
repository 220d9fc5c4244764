#pragma once

#include <vector>

#include "core/elements/SceneElementBase.h"
#include "engine/content/Handlers.h"

namespace Korvane {

class BossBase;
class EnemyBase;

/// Marks one part of a boss, and passes on the death of the unit beside it.
class BossPart : public NetworkSceneElementBase {
public:
    static constexpr int NoGroup = -1;
    static void Describe(Fields<BossPart>& fields);

    /// The part dies once all of these groups have.
    std::vector<int> DependsOnGroup;
    int Group = NoGroup;
    /// The guns of a spawned part join those of the boss.
    bool RegisterGun = false;
    std::vector<Ref<SceneObject>> ChainDestroy;
    Ref<EnemyBase> Unit;
    Signal<Ref<BossPart>> OnKillSignal;

    /// Its health alone is the full length of the boss's bar.
    bool IsMainBody() const { return _isMainBody; }
    bool HasUnit() const { return bool(Unit); }

    void Initialize();
    /// Takes the place of one of the boss's anchors.
    void Reattach(BossBase& boss, int placeholderIdx);
    void KillUnit();

private:
    void OnDestroy() override;
    void OnUnitKill();

    bool _isMainBody = false;
    Handlers _onKilled;
};

}  // namespace Korvane
