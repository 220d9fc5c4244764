/*
 * Links the bus to authored content: the component subscribes when it starts, and its handlers run
 * without the sender or parameter.
 */
#pragma once

#include "core/events/EventManager.h"
#include "engine/content/Handlers.h"

namespace Korvane::Tolvarin::Events {

/// Runs authored handlers whenever one kind of event is posted.
class OnEventAction : public Component, public IListener {
public:
    static void Describe(Fields<OnEventAction>& fields) {
        fields.Add("onEvent", &OnEventAction::_onEvent);
        fields.Add("action", &OnEventAction::_action);
    }

    void OnEvent(EVENT_TYPE, Ref<Component>, const EventParam&) override { _action(); }

private:
    // The event type is read once, here; changing the field later does not move the subscription.
    void OnStart() override { EventManager::Instance()->AddListener(_onEvent, this); }

    EVENT_TYPE _onEvent = EVENT_TYPE::EMPTY_EVENT;
    Handlers _action;
};

}  // namespace Korvane::Tolvarin::Events
