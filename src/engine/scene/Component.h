#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;
struct Collision;

/// One piece of an object's behaviour. Override the steps it needs; docs/architecture.md gives their order.
/// Constructors and destructors have no side effects: templates hold components too, which never come to life.
class Component : public Tracked {
public:
    /// Among objects that come to life together, types with a lower number are created, started and so stepped first.
    static constexpr int CreationOrder = 0;

    static void Describe(Fields<Component>& fields);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    std::string Path() const override { return _object ? _object->Path() : std::string(); }

    bool IsEnabled() const { return _enabled; }
    /// A disabled component gets no start, frame, after-frame or physics step, but everything else.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }

    /// Removes this component from its object at the end of the frame. `Object().Destroy()` removes the whole object.
    void DestroyComponent();

    /// Runs `routine` up to its first wait. Deactivating the object ends it; on an inactive object it does not begin.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

    /// Makes a call after `seconds` of scaled time, even if the object has been deactivated meanwhile.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    RoutineHandle CallAfter(float seconds, std::string_view handler);
    void CancelDelayedCalls() { ++_delayedCallEpoch; }

    /// Calls the handler of that name if this type lists one, and tells whether it did.
    bool Call(std::string_view handler);

    /// Once, when the object is first active, even if this component is disabled. All authored fields are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or physics step, and only while enabled.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. Whatever is destroyed along with this component can still be reached.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// Whether the type overrides any of the six steps above. Contacts are not reported to one that does not.
    bool HearsContacts() const { return _traits.HearsContacts; }

    /// When a renderer of the same object comes into a camera's view or leaves it.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class SceneObject;
    friend class StepList;
    friend class World;

    /// Runs the creation step if it is due, then brings the enable and disable steps up to date.
    void Refresh();
    void RunDestruction();

    SceneObject* _object = nullptr;
    ComponentTraits _traits;
    std::array<std::int32_t, StepCount> _stepIndex{-1, -1, -1};
    std::uint32_t _routineEpoch = 0;
    std::uint32_t _delayedCallEpoch = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    [[no_unique_address]] LiveCount<Component> _count;
    bool _started = false;
    bool _destroyed = false;
};

inline const std::type_info& ConcreteType(const Component& component) { return typeid(component); }

namespace Detail {

// An override is either out of reach from here or a member of another class than `Component`.
template <class Method>
concept Inherited = std::same_as<Method, void (Component::*)()>;

template <class T>
concept SkipsPhysicsStep = Inherited<decltype(&T::OnPhysicsStep)>;
template <class T>
concept SkipsFrame = Inherited<decltype(&T::OnFrame)>;
template <class T>
concept SkipsAfterFrame = Inherited<decltype(&T::OnAfterFrame)>;
template <class T>
concept IgnoresVisibility = Inherited<decltype(&T::OnBecameVisible)> && Inherited<decltype(&T::OnBecameInvisible)>;
template <class T>
concept IgnoresTriggers = std::same_as<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> &&
    std::same_as<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)> &&
    std::same_as<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>;
template <class T>
concept IgnoresCollisions = std::same_as<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)> &&
    std::same_as<decltype(&T::OnCollisionStay), void (Component::*)(const Collision&)> &&
    std::same_as<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)>;

}  // namespace Detail

template <class T>
constexpr ComponentTraits TraitsOf() {
    return {T::CreationOrder,
            {!Detail::SkipsPhysicsStep<T>, !Detail::SkipsFrame<T>, !Detail::SkipsAfterFrame<T>},
            !Detail::IgnoresVisibility<T>,
            !(Detail::IgnoresTriggers<T> && Detail::IgnoresCollisions<T>)};
}

template <class T>
Ref<T> SceneObject::Add() {
    return Add<T>([](T&) {});
}

template <class T, class Setup>
Ref<T> SceneObject::Add(Setup setup) {
    T& component = static_cast<T&>(Attach(std::make_unique<T>(), TraitsOf<T>()));
    setup(component);
    static_cast<Component&>(component).Refresh();
    return component;
}

template <class T>
Ref<T> SceneObject::Get() const {
    for (const auto& component : _components) {
        if (auto* match = ComponentCast<T>(component.get())) return {match, component->Life()};
    }
    return nullptr;
}

template <class T>
void SceneObject::Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
        if (auto* match = ComponentCast<T>(component.get())) found.emplace_back(match, component->Life());
    }
}

template <class Function>
void SceneObject::Notify(Function function) {
    // By index, since a callback may add components.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
        Component& component = *_components[i];
        if (component._created && !component._destroyed) Guarded(component, [&] { function(component); });
    }
}

}  // namespace Engine
