#pragma once

#include "combat/bosses/BossBase.h"

namespace Korvane {

/// A boss that keeps its own guns silent until it is badly hurt.
class BossHealthTriggered : public BossBase {
public:
    static void Describe(Fields<BossHealthTriggered>& fields);

    float GunActivationHealth = 0.35f;

    void Fire() override {}

protected:
    void OnPartHealthChange(float value) override;
    virtual void ActivateGuns();

private:
    bool _gunsActivated = false;
};

}  // namespace Korvane
