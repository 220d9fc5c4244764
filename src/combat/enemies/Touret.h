#pragma once

#include "combat/enemies/BackgroundEnemy.h"

namespace Korvane {

/// A turret, which fires for as long as it is awake.
class Touret : public BackgroundEnemy {
public:
    static void Describe(Fields<Touret>& fields);

    /// The results do not count a boss's turrets.
    bool IsBossTurret() const { return _isBossTurret; }
    void SetActive(bool isActive) override;

protected:
    void OnStart() override;

private:
    bool _isBossTurret = false;
};

}  // namespace Korvane
