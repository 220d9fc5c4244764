#pragma once

#include <cstdint>
#include <optional>

#include "engine/widgets/input/InterfaceListener.h"
#include "ui/dialogs/DisableOnIngameMenu.h"

namespace Korvane {

class LobbyPanelView;

/// Works the lobby panel beside it from the gamepad and the Return key.
class LobbyGamepadHelper : public DisableOnIngameMenu {
    void OnCreate() override;
    void OnEnable() override { _enabledInFrame = Time::FrameCount(); }
    void OnFrame() override;

    Ref<LobbyPanelView> _lobby;
    std::int64_t _enabledInFrame = 0;
};

/// Starts the mission whose point is clicked twice in quick succession.
class UIDoubleClickMission : public Component, public InterfaceListener {
public:
    static void Describe(Fields<UIDoubleClickMission>& fields);

    void OnClick() override;

private:
    float _delayBetween2Clicks = 1;
    std::optional<float> _lastClickTime;
};

}  // namespace Korvane
