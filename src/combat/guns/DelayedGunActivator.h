#pragma once

#include "core/elements/SceneElementBase.h"

namespace Korvane {

class GunBase;

/// Opens fire with a gun some time after it starts.
class DelayedGunActivator : public NetworkSceneElementBase {
public:
    static void Describe(Fields<DelayedGunActivator>& fields);

    float ActivationDelay = 1;
    /// The gun on the same object, if left empty.
    Ref<GunBase> TargerGun;

private:
    void OnStart() override;

    void Activate();
};

}  // namespace Korvane
