/*
 * Moves a component through its life, with Refresh comparing the state it should be in with the
 * one last announced. SetEnabled and RunDestruction change a flag and then call Refresh, which
 * creates, schedules or unschedules the component and runs the matching step. Routines and delayed
 * calls go to the current World under separate epochs, so cancelling one kind leaves the other
 * running.
 */
#include "engine/scene/Component.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Takes its arguments by value, since they have to outlive the wait.
Routine CallLater(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

void Component::Describe(Fields<Component>& fields) {
    fields.Add("Enabled", &Component::_enabled);
    fields.Handler("SetEnabled", &Component::SetEnabled);
    fields.Handler("OnBecameVisible", &Component::OnBecameVisible);
    fields.Handler("OnBecameInvisible", &Component::OnBecameInvisible);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation the flag is only stored; the Refresh that creates the component will read
    // it.
    if (_created) Refresh();
}

void Component::DestroyComponent() { World::Current().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy()) return {};
    return World::Current().Routines().Start(*this, _routineEpoch, std::move(routine));
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return World::Current().Routines().Start(*this, _delayedCallEpoch, CallLater(seconds, std::move(call)));
}

RoutineHandle Component::CallAfter(float seconds, std::string_view handler) {
    // The name is copied because the view may not last until the call.
    return CallAfter(seconds, [this, name = std::string(handler)] {
        if (!Call(name)) Log::Error("{} has no handler '{}'", Path(), name);
    });
}

bool Component::Call(std::string_view handler) {
    const ComponentType* type = TypeRegistry::Current().TypeOf(*this);
    const HandlerInfo* found = type ? type->Members().FindHandler(handler) : nullptr;
    if (found) Guarded(this, [&] { found->Call(*this, {}); });
    return found != nullptr;
}

void Component::Refresh() {
    if (!_created && !_destroyed && _object->IsActiveInHierarchy()) {
        // Set before the call, so that a Refresh from within OnCreate does not create the
        // component again.
        _created = true;
        Guarded(this, [this] { OnCreate(); });
    }

    const bool live = _created && _enabled && !_destroyed && _object->IsActiveInHierarchy();
    if (live == _live) return;
    // Stored before the step runs: one that calls SetEnabled comes back in here and must be
    // compared with the new state.
    _live = live;
    if (live) {
        World::Current().Schedule(*this);
        Guarded(this, [this] { OnEnable(); });
    } else {
        World::Current().Unschedule(*this);
        Guarded(this, [this] { OnDisable(); });
    }
}

void Component::RunDestruction() {
    // A second call does nothing. Setting the flag before Refresh gives a live component its
    // OnDisable ahead of OnDestroy, and keeps one that was never created from being created now.
    if (std::exchange(_destroyed, true)) return;
    Refresh();
    if (_created) Guarded(this, [this] { OnDestroy(); });
}

}  // namespace Engine
