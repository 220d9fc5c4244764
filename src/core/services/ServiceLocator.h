#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "core/vesklib/Singleton.h"

namespace Korvane::Core::Services {

/// The registry that keeps the users of a service apart from whoever chooses it. The key is the type that the caller
/// names, not the object's own. Look a service up at each use: the other mode may replace it.
class ServiceLocator : public VeskLib::Singleton<ServiceLocator> {
public:
    /// Registers a plain object, which the registry keeps alive.
    template <class T>
    void ProvideService(std::type_identity_t<std::shared_ptr<T>> service) {
        _services[typeid(T)] = [service]() -> void* { return service.get(); };
    }

    /// Registers a component or data asset, which counts as not registered once it is destroyed.
    template <class T>
    void ProvideService(Ref<T> service) {
        _services[typeid(T)] = [service]() -> void* { return service.Get(); };
    }

    /// The service, or null.
    template <class T>
    T* GetService() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// The service; throws if there is none.
    template <class T>
    T& RequireService() const {
        return *static_cast<T*>(Require(typeid(T)));
    }

    void ResetAll() { _services.clear(); }

private:
    void* Find(std::type_index key) const;
    void* Require(std::type_index key) const;

    std::unordered_map<std::type_index, std::function<void*()>> _services;
};

}  // namespace Korvane::Core::Services

namespace Korvane {

using Core::Services::ServiceLocator;

inline ServiceLocator& Servicer() { return ServiceLocator::Instance(); }

/// A service that start-up or the mode's lobby is known to have registered.
template <class T>
T& Service() {
    return Servicer().RequireService<T>();
}

}  // namespace Korvane
