/*
 * Reduces a type's demangled name to the bare class name.
 */
#include "engine/scene/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    // Searches back from the first '<', so Engine::Ref<Engine::World> loses only its leading
    // Engine::. With no colon, npos + 1 is 0.
    name.erase(0, name.rfind(':', name.find('<')) + 1);
    return name.substr(0, name.find_first_of(" *"));
}

}  // namespace Engine
