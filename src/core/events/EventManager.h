#pragma once

#include <map>
#include <vector>

#include "core/events/EventParam.h"
#include "core/events/EventType.h"
#include "core/services/ComponentSingleton.h"

namespace Korvane {

/// Second base of a component or asset that listens on the event bus.
class IListener {
public:
    /// The sender may be null.
    virtual void OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) = 0;

protected:
    ~IListener() = default;
};

/// The event bus. Delivery is at once and in the order of adding; nobody unregisters, since a destroyed listener is
/// skipped and later dropped.
class EventManager : public Component, public ComponentSingleton<EventManager> {
public:
    static constexpr int CreationOrder = -200;

    static void Describe(Fields<EventManager>& fields);

    /// A listener added twice is called twice; one added during a post still gets that post.
    template <std::derived_from<IListener> T>
    void AddListener(EVENT_TYPE eventType, T* listener) {
        _listeners[eventType].emplace_back(listener, &IListener::OnEvent);
    }

    void PostNotification(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param = {});

private:
    using Listener = Callback<EVENT_TYPE, Ref<Component>, const EventParam&>;

    void OnCreate() override;
    void OnDisable() override;
    void DropDestroyedListeners();

    bool _dbgShowMessages = false;
    std::map<EVENT_TYPE, std::vector<Listener>> _listeners;
};

}  // namespace Korvane
