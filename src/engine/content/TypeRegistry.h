#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"
#include "engine/scene/State.h"

namespace Engine {

struct ComponentType {
    std::string Name;
    ComponentTraits Traits;
    std::unique_ptr<Component> (*Make)();
    const FieldList& (*Members)();
};

struct DataType {
    const FieldList& (*Members)();
    Ref<Asset> (*Load)(const std::string& path);
    /// Like `Load`, but throws the asset's `ContentError`, so that a user of a broken asset adds no second one.
    Ref<Asset> (*Require)(const std::string& path);
};

/// The address from which a `FieldList` measures.
inline void* WholeOf(Tracked& object) { return dynamic_cast<void*>(&object); }
inline const void* WholeOf(const Tracked& object) { return dynamic_cast<const void*>(&object); }

/// The component and data-asset types that content can name, each under its class's name.
class TypeRegistry {
public:
    static TypeRegistry& Current() { return State<TypeRegistry>(); }

    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }

    const ComponentType* FindComponent(std::string_view name) const;
    const DataType* FindData(std::string_view name) const;
    /// Null for a type that is not registered.
    const ComponentType* TypeOf(const Component& component) const;

    const std::map<std::string, ComponentType, std::less<>>& ComponentTypes() const { return _components; }

private:
    template <class T>
    void AddOne() {
        if constexpr (std::derived_from<T, Component>) {
            AddComponent(
                typeid(T), TraitsOf<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                &FieldsOf<T>);
        } else {
            AddData(typeid(T),
                    {&FieldsOf<T>, [](const std::string& path) -> Ref<Asset> { return Assets::Load<T>(path); },
                     [](const std::string& path) -> Ref<Asset> { return Assets::Require<T>(path); }});
        }
    }

    void AddComponent(const std::type_info& type, ComponentTraits traits, std::unique_ptr<Component> (*make)(),
                      const FieldList& (*members)());
    void AddData(const std::type_info& type, DataType data);

    std::map<std::string, ComponentType, std::less<>> _components;
    std::unordered_map<const std::type_info*, const ComponentType*> _componentsByType;
    std::map<std::string, DataType, std::less<>> _data;
};

}  // namespace Engine
