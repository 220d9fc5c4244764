/*
 * Polls the pad and, on a press, calls the component on the same object that does the work. Modal
 * is asked first, so a press does nothing while it does not admit that object.
 */
#include "ui/gamepad/HangarShortcuts.h"

#include "core/settings/GamepadSettings.h"
#include "engine/input/Input.h"
#include "engine/widgets/input/Modal.h"
#include "ui/hangar/systems/UIHangar.h"
#include "ui/hangar/workshop/MateriaSpender.h"

namespace Korvane {

void MateriaSpenderGamepadHelper::OnFrame() {
    if (!Modal::Admits(Object())) return;
    // If both buttons go down in one frame, showing wins and the cancel is ignored.
    if (Input::KeyDown(GamepadSettings::BtnTop)) {
        Object().Get<MateriaSpender>()->Show();
    } else if (Input::KeyDown(GamepadSettings::GetShortcutKey(GamepadShortcuts::Cancel))) {
        Object().Get<MateriaSpender>()->Close();
    }
}

void NewHangarGamepadHelper::OnFrame() {
    if (Input::KeyDown(GamepadSettings::LeftBumper) && Modal::Admits(Object())) StartRoutine(Exit());
}

Routine NewHangarGamepadHelper::Exit() {
    // Any sooner, and the lobby would open the hangar on the same press.
    co_await EndOfFrame();
    Object().Get<UIHangar>()->OnExitClick();
}

}  // namespace Korvane
