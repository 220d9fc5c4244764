#pragma once

#include "ui/dialogs/DisableOnIngameMenu.h"

namespace Korvane {

/// The pad's top button opens the materia spender beside it, and cancel closes it.
class MateriaSpenderGamepadHelper : public DisableOnIngameMenu {
private:
    void OnFrame() override;
};

/// The left bumper leaves the screen of the ship's systems.
class NewHangarGamepadHelper : public Component {
private:
    void OnFrame() override;
    Routine Exit();
};

}  // namespace Korvane
