#pragma once

#include <memory>

#include "core/Prelude.h"

namespace Korvane::VeskLib {

/// Base of a plain object that is made on first use. Components have their own forms, in ComponentSingletons.h.
template <class T>
class Singleton {
public:
    static T& Instance() {
        auto& instance = State<Slot>().Instance;
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

    /// Drops the instance; the next use makes a new one.
    static void Reset() { State<Slot>().Instance.reset(); }

private:
    struct Slot {
        std::unique_ptr<T> Instance;
    };
};

}  // namespace Korvane::VeskLib
