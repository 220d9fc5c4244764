#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// The marker that helps to find the ship in a crowd, shown if the player has asked for it.
class ShipHighlight : public Component {
private:
    void OnStart() override;

    void ApplySetting();
};

}  // namespace Korvane
