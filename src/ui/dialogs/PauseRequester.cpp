#include "ui/dialogs/PauseRequester.h"

#include "core/events/EventManager.h"
#include "engine/input/Input.h"

namespace Korvane {

void PauseRequester::Describe(Fields<PauseRequester>& fields) {
    fields.Add("_btns", &PauseRequester::_btns);
    fields.Handler("Request", &PauseRequester::Request);
}

void PauseRequester::OnFrame() {
    if (std::ranges::any_of(_btns, Input::KeyDown)) Request();
}

void PauseRequester::Request() {
    EventManager::Instance()->PostNotification(EVENT_TYPE::PAUSE_REQUEST, this);
    OnRequestSignal.Dispatch();
}

}  // namespace Korvane
