#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/input/KeyCode.h"

namespace Korvane {

/// Asks for the in-game menu when one of its keys goes down, or when a button tells it to.
class PauseRequester : public Component {
public:
    static void Describe(Fields<PauseRequester>& fields);

    void Request();

    Signal<> OnRequestSignal;

private:
    void OnFrame() override;

    std::vector<KeyCode> _btns{KeyCode::Escape, KeyCode::JoystickButton7};
};

}  // namespace Korvane
