/*
 * Looks up a mission point beside it once, then answers each hover change with the map's cursor or
 * a click.
 */
#include "ui/gamepad/ClickOnHover.h"

#include "engine/widgets/input/Interface.h"
#include "flow/map/MissionPoint.h"
#include "flow/map/MissionsManager.h"

namespace Korvane {

void ClickOnHover::OnCreate() { _missionPoint = Object().Get<MissionPoint>(); }

void ClickOnHover::OnHover(bool isOver) {
    if (!IsEnabled()) return;
    const bool isHovered = isOver && Interface::Hovered().Get() == &Object();

    if (_missionPoint) {
        const auto map = MissionsManager::Instance();
        if (isHovered && Interface::Scheme() != ControlScheme::Controller) return map->OnMissionHover(_missionPoint);
        // Reached when the hover leaves and also under the controller scheme, so the cursor is
        // gone before the mission is clicked.
        map->DisableMissionHover();
    }
    if (isHovered) Interface::Click(Object());
}

}  // namespace Korvane
