#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "engine/scene/Tracked.h"

namespace Engine {

class NullReference : public std::logic_error {
public:
    [[noreturn]] static void Throw(const std::type_info& pointerType);

private:
    using logic_error::logic_error;
};

/// A weak handle that reads null once its target is destroyed. Using a null handle throws `NullReference`.
/// `T` may be incomplete wherever a handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifetime{}) {}
    Ref(T& target) : Ref(&target) {}

    /// For an interface that is not `Tracked` itself, implemented by something that is.
    Ref(T* target, Lifetime life) : _target(target), _life(life) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : _target(other.Get()), _life(other.Life()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        T* target = Get();
        if (!target) NullReference::Throw(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same target as a `U`, or null when it is none.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), _life};
    }

    Lifetime Life() const { return _life; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _life;
};

}  // namespace Engine
