#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Korvane {

class Ship;

/// An icon for each spare life, in the campaign only. Its first child is the sample of an icon.
class LivesCounterView : public Component {
private:
    void OnStart() override { StartRoutine(WatchShip()); }

    Routine WatchShip();
    void CreateIcons();
    void Refresh();

    Ref<Ship> _ship;
    std::vector<Ref<SceneObject>> _icons;
};

}  // namespace Korvane
