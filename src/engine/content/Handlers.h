#pragma once

#include <vector>

#include "engine/content/Fields.h"

namespace Engine {

/// An authored field that calls handlers bound by name: `OnClick: Dialog->Close`, or a list such as
/// `[Map->Select(3), Hint->SetActive(false)]`.
class Handlers {
public:
    /// Calls each handler whose target still exists, in the authored order.
    void operator()() const;

    bool IsEmpty() const { return _bindings.empty(); }

private:
    friend struct Codec<Handlers>;

    struct Binding {
        Ref<Tracked> Target;
        const HandlerInfo* Handler = nullptr;
        Node Argument;
    };

    static Binding Bind(const Node& node, const Reader& reader);

    std::vector<Binding> _bindings;
};

template <>
struct Codec<Handlers> {
    static void Read(const Node& node, Handlers& value, const Reader& reader);
    static Node Write(const Handlers& value);
    static void Remap(Handlers& value);
};

}  // namespace Engine
