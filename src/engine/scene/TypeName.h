#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name without its namespaces. A pointer type gives the name of the class it points to.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
