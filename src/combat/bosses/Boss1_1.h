#pragma once

#include "combat/bosses/BossHealthTriggered.h"
#include "combat/bosses/PlatformData.h"

namespace Korvane {

enum class PlatformMode { AllTogether, Random };

/// Its guns sit on platforms that open and close. When it is badly hurt, more slide out of the hull.
class Boss1_1 : public BossHealthTriggered {
public:
    static void Describe(Fields<Boss1_1>& fields);

    std::vector<Ref<PlatformData>> Platforms;
    PlatformMode Mode = PlatformMode::AllTogether;
    std::vector<Ref<PositionTweener>> InnerGunTweens;

private:
    void Activate() override;
    void ActivateGuns() override;
    void OnPartKill(Ref<BossPart> part) override;
    void OnDying() override { DestroyPlatforms(); }

    Routine ProcessPlatforms();
    void IverseAll() { StartRoutine(RoutinedInverseAll()); }
    Routine RoutinedInverseAll();
    void InvertPlatform(int idx) { Platforms.at(idx)->Invert(); }
    void RpcOpenGuns();
    void DestroyPlatform(int idx);
    void DestroyPlatforms();
};

}  // namespace Korvane
