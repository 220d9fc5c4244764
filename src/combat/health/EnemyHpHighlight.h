#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Shows the health bar of whatever lies under the aim cursor on the same object.
class EnemyHpHighlight : public Component {
public:
    static void Describe(Fields<EnemyHpHighlight>& fields);

    Engine::LayerMask LayerMask = Engine::LayerMask::All();
    float UpdateDuration = 0.1f;

private:
    void OnStart() override;

    void Probe();
};

}  // namespace Korvane
