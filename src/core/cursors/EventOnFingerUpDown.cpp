/*
 * Polls the first finger each frame and runs authored handlers when its touch begins or ends.
 */
#include "core/cursors/EventOnFingerUpDown.h"

#include "engine/input/Input.h"
#include "engine/widgets/input/Interface.h"

namespace Korvane {

void EventOnFingerUpDown::Describe(Fields<EventOnFingerUpDown>& fields) {
    fields.Add("_eventOnDown", &EventOnFingerUpDown::_eventOnDown);
    fields.Add("_eventOnUp", &EventOnFingerUpDown::_eventOnUp);
}

void EventOnFingerUpDown::OnFrame() {
    if (Input::Fingers().empty()) return;
    const Finger finger = Input::Fingers().front();
    // Tested at the present position, so a finger that lifts over the interface skips the up
    // handlers.
    if (Interface::ObjectAt(finger.Position)) return;

    if (finger.Phase == FingerPhase::Began) _eventOnDown();
    if (finger.Phase == FingerPhase::Ended) _eventOnUp();
}

}  // namespace Korvane
