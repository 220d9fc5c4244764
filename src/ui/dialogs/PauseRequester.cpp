#include "ui/dialogs/PauseRequester.h"

#include "core/events/EventManager.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCodeCodec.h"
#include "engine/widgets/input/KeyGrab.h"
#include "engine/widgets/input/Modal.h"
#include "ui/gamepad/UIGamepadCursor.h"

namespace Korvane {

void PauseRequester::Describe(Fields<PauseRequester>& fields) {
    fields.Add("_btns", &PauseRequester::_btns);
    fields.Handler("Request", &PauseRequester::Request);
}

void PauseRequester::OnFrame() {
    // Where there is a gamepad pointer, its button comes again a frame later as Escape.
    const auto asks = [](KeyCode key) {
        return Input::KeyDown(key) &&
               !(key == UIGamepadCursor::GamepadEscapeCode && World::FindComponent<UIGamepadCursor>());
    };
    // A dialog or panel open over the scene takes Escape for itself, to go back one step; the menu comes only from the
    // scene itself.
    if (std::ranges::any_of(_btns, asks) && !KeyGrab::IsHeld() && Modal::Admits(Object())) Request();
}

void PauseRequester::Request() {
    EventManager::Instance()->PostNotification(EVENT_TYPE::PAUSE_REQUEST, this);
    OnRequestSignal.Dispatch();
}

}  // namespace Korvane
