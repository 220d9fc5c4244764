#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/Node.h"

namespace Engine {

class Reader;
class Tracked;

/// What can be done with a field's value without knowing its type.
struct ValueOps {
    const std::type_info& Type;
    void (*Read)(const Node& node, void* value, const Reader& reader);
    Node (*Write)(const void* value);
    void (*Copy)(const void* from, void* to);
    /// Null for a type that holds no references into the scene.
    void (*Remap)(void* value);
};

struct FieldInfo {
    void* In(void* owner) const { return static_cast<std::byte*>(owner) + Offset; }
    const void* In(const void* owner) const { return static_cast<const std::byte*>(owner) + Offset; }

    std::string_view Name;
    std::ptrdiff_t Offset;
    const ValueOps* Ops;
};

struct HandlerInfo {
    std::string_view Name;
    std::function<void(Tracked& target, const Node& argument)> Call;
    /// Throws `ContentError` for an argument that the handler cannot take.
    void (*Check)(const Node& argument);
};

/// The authored fields and the handlers of one type. `owner` is always the address of the whole object.
class FieldList {
public:
    /// A later field or handler of the same name takes the place of a base class's.
    void Add(FieldInfo field);
    void Add(HandlerInfo handler);

    const FieldInfo* FindField(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;

    /// Sets the fields that `map` names; a name that is no field throws `ContentError`.
    void Read(const Node& map, void* owner, const Reader& reader) const;
    Node Write(const void* owner) const;
    void Copy(const void* from, void* to) const;
    void Remap(void* owner) const;

private:
    std::vector<FieldInfo> _fields;
    std::vector<HandlerInfo> _handlers;
};

}  // namespace Engine
