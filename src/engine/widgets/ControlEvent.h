#pragma once

#include <utility>

#include "engine/content/Handlers.h"
#include "engine/scene/Signal.h"

namespace Engine {

/// Something that happens to a control. It calls the handlers bound in content, then those added by code.
class ControlEvent {
public:
    ControlEvent() = default;
    /// A copy of a control gets the authored handlers only.
    ControlEvent(const ControlEvent& other) : _authored(other._authored) {}
    ControlEvent& operator=(const ControlEvent& other) {
        _authored = other._authored;
        return *this;
    }

    /// `handler` is a member function of `owner`, or a lambda.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        _added.AddListener(owner, handler);
    }
    /// Replaces all handlers, authored ones too.
    template <class Owner, class Handler>
    void Set(Owner* owner, Handler handler) {
        Clear();
        Add(owner, handler);
    }
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        _added.RemoveListener(owner, method);
    }
    void Clear() {
        _authored = {};
        _added.RemoveAllListeners();
    }
    /// Replaces all handlers with those of `other`, which is left with none.
    void TakeFrom(ControlEvent& other) {
        _authored = std::exchange(other._authored, {});
        _added = std::exchange(other._added, {});
    }

    void Dispatch() const {
        _authored();
        _added.Dispatch();
    }

private:
    friend struct Codec<ControlEvent>;

    Handlers _authored;
    Signal<> _added;
};

template <>
struct Codec<ControlEvent> {
    static void Read(const Node& node, ControlEvent& value, const Reader& reader) {
        Codec<Handlers>::Read(node, value._authored, reader);
    }
    static Node Write(const ControlEvent& value) { return Codec<Handlers>::Write(value._authored); }
    static void Remap(ControlEvent& value) { Codec<Handlers>::Remap(value._authored); }
};

}  // namespace Engine
