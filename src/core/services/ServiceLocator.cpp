/*
 * Finds services by type key, with null or an exception for a missing one.
 */
#include "core/services/ServiceLocator.h"

#include <stdexcept>

namespace Korvane::Core::Services {

void* ServiceLocator::Find(std::type_index key) const {
    const auto entry = _services.find(key);
    // The stored getter runs at each lookup, so a destroyed component gives null here.
    return entry == _services.end() ? nullptr : entry->second();
}

void* ServiceLocator::Require(std::type_index key) const {
    if (void* service = Find(key)) return service;
    throw std::runtime_error(fmt::format("No service is registered as {}", key.name()));
}

}  // namespace Korvane::Core::Services
