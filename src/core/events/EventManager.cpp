/*
 * Delivers each posted event to the listeners stored under its type, before the post returns.
 * Destroyed listeners are cleared out when a scene loads, not while a post is walking the list.
 */
#include "core/events/EventManager.h"

#include "engine/scene/Scenes.h"

namespace Korvane {

void EventManager::Describe(Fields<EventManager>& fields) {
    fields.Add("dbgShowMessages", &EventManager::_dbgShowMessages);
}

void EventManager::PostNotification(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) {
    if (_dbgShowMessages) Log::Info("Send message|{}|\nSender|{}", EnumName(eventType), sender ? sender->Path() : "");

    const auto entry = _listeners.find(eventType);
    // Looking up with find keeps a post that nobody listens to from adding an empty entry.
    if (entry == _listeners.end()) return;

    // By index, since a listener may add another.
    const std::vector<Listener>& listeners = entry->second;
    // The map's entries stay in place when a listener adds another event type, so the reference
    // holds through the loop.
    for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i](eventType, sender, param);
}

void EventManager::OnCreate() {
    // A spare copy stops here and does not subscribe to scene loads.
    if (!BecomeLastingInstance(SpareCopy::RemovesComponent)) return;
    Scenes::Loaded().AddListener(this, [this](const std::string&, LoadMode) { DropDestroyedListeners(); });
}

void EventManager::OnDisable() { Scenes::Loaded().RemoveListeners(this); }

void EventManager::DropDestroyedListeners() {
    for (auto& [eventType, listeners] : _listeners) std::erase_if(listeners, std::mem_fn(&Listener::IsOrphaned));
    std::erase_if(_listeners, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace Korvane
