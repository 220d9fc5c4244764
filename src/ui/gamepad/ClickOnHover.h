#pragma once

#include "engine/widgets/input/InterfaceListener.h"
#include "ui/dialogs/DisableOnIngameMenu.h"

namespace Korvane {

class MissionPoint;

/// Clicks its object as soon as it is hovered. A mission is chosen so only by the keys and the pad; under the mouse it
/// gets the map's hover cursor instead.
class ClickOnHover : public Component, public InterfaceListener {
private:
    void OnCreate() override;
    void OnHover(bool isOver) override;

    Ref<MissionPoint> _missionPoint;
};

class DisableClickOnHoverOnIngameMenu : public DisableTypeOnIngameMenu<ClickOnHover> {};

}  // namespace Korvane
