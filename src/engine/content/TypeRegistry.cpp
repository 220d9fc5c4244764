/*
 * Keeps the known component and data types by name for authored content, and component types also
 * by C++ type for live components. The second index points into the first, so entries of
 * `_components` must keep their address.
 */
#include "engine/content/TypeRegistry.h"

namespace Engine {

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    const auto found = _components.find(name);
    return found == _components.end() ? nullptr : &found->second;
}

const DataType* TypeRegistry::FindData(std::string_view name) const {
    const auto found = _data.find(name);
    return found == _data.end() ? nullptr : &found->second;
}

const ComponentType* TypeRegistry::TypeOf(const Component& component) const {
    // `typeid` looks through the base reference to the component's actual class.
    const auto found = _componentsByType.find(&typeid(component));
    return found == _componentsByType.end() ? nullptr : found->second;
}

void TypeRegistry::AddComponent(const std::type_info& type, ComponentTraits traits,
                                std::unique_ptr<Component> (*make)(), const FieldList& (*members)()) {
    // Adding the same type again does nothing.
    if (_componentsByType.contains(&type)) return;
    const std::string name = TypeName(type);
    const auto [position, isNew] = _components.try_emplace(name, ComponentType{name, traits, make, members});
    // Two types of one name are refused, as authored keys could not tell them apart.
    if (!isNew) throw std::logic_error("two component types are named " + name);
    _componentsByType[&type] = &position->second;
}

void TypeRegistry::AddData(const std::type_info& type, DataType data) { _data[TypeName(type)] = data; }

}  // namespace Engine
