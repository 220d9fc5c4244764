#pragma once

#include "combat/bosses/BossBase.h"

namespace Korvane {

/// Turns another of its side parts to the front each time it loses one, and opens fire itself when all are gone.
class Boss4_3 : public BossBase {
public:
    struct PartData {
        static void Describe(Fields<PartData>& fields);
        Ref<BossPart> Part;
        /// The turn of the parts' parent that brings this one to the front.
        float Angle = 0;
    };

    static void Describe(Fields<Boss4_3>& fields);

    /// Carries the side parts and a rotation tweener.
    Ref<SceneObject> PartsParent;
    std::vector<PartData> SideParts;
    std::vector<Ref<GunBase>> GunsToDeactivate;

    void Fire() override {}

private:
    void Activate() override;
    void OnSidePartKill(Ref<BossPart> part);
    void TurnToFront(const PartData& data);
    void LocalFire() { EnemyBase::Fire(); }
};

}  // namespace Korvane
