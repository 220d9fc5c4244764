/*
 * Passes listener messages on to authored control events, and adds the hit area that lets the
 * object be pointed at.
 */
#include "engine/widgets/input/EventTrigger.h"

#include "engine/widgets/input/HitArea.h"

namespace Engine {

void EventTrigger::Describe(Fields<EventTrigger>& fields) {
    fields.Add("OnClick", &EventTrigger::Clicked);
    fields.Add("OnPress", &EventTrigger::Pressed);
    fields.Add("OnRelease", &EventTrigger::Released);
    fields.Add("OnHoverStart", &EventTrigger::HoverStarted);
    fields.Add("OnHoverEnd", &EventTrigger::HoverEnded);
}

void EventTrigger::OnCreate() { Object().GetOrAdd<HitArea>(); }

void EventTrigger::Send(const ControlEvent& event) const {
    // Listeners hear messages even while disabled, so a disabled trigger is silenced here.
    if (IsEnabled()) event.Dispatch();
}

}  // namespace Engine
