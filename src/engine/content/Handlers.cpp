/*
 * Binds authored text such as `Dialog->Close` to a target, a handler and an argument, then calls
 * the bound handlers on demand. Names are resolved while the field is read, so a wrong one fails
 * at its line in the file and not at the call. `Bind` leaves the search for targets to the reader.
 */
#include "engine/content/Handlers.h"

#include "engine/content/TypeRegistry.h"

namespace Engine {

void Handlers::operator()() const {
    // Walks a copy, since a handler may change or destroy the field that is calling it.
    for (const Binding& binding : std::vector(_bindings)) {
        // Tested at each turn, because an earlier handler may have destroyed this target.
        if (binding.Target) Guarded(binding.Target, [&] { binding.Handler->Call(*binding.Target, binding.Argument); });
    }
}

Handlers::Binding Handlers::Bind(const Node& node, const Reader& reader) {
    const std::string& text = node.Text();
    const auto arrow = text.find("->");
    if (arrow == std::string::npos) node.Fail("expected Object->Handler, not '" + text + "'");
    const std::string target = text.substr(0, arrow);
    std::string name = text.substr(arrow + 2);

    Binding binding{nullptr, nullptr, Node::Null(node.Where())};
    // In `Select(3)` the bracket is at 6 of 9 characters, so one character from 7 on, "3", is the
    // argument and `Select` the name. `Close()` gives empty text, while `Close` keeps the null
    // argument.
    if (const auto bracket = name.find('('); bracket != std::string::npos && name.ends_with(')')) {
        binding.Argument = Node::Scalar(name.substr(bracket + 1, name.size() - bracket - 2), node.Where());
        name.erase(bracket);
    }

    // Without a ":Type" the object's own handlers come first and win over a component's handler of
    // the same name.
    if (target.find(':') == std::string::npos) binding.Handler = FieldsOf<SceneObject>().FindHandler(name);
    if (binding.Handler) {
        binding.Target = reader.FindObject(target, node);
    } else {
        // The search stops at the component it accepts, so the handler noted last belongs to the
        // target. When none fits it throws, so the handler is set below.
        binding.Target = reader.FindComponent(target, node, "handler '" + name + "'", [&](Component& component) {
            binding.Handler = TypeRegistry::Current().TypeOf(component)->Members().FindHandler(name);
            return binding.Handler != nullptr;
        });
    }
    binding.Handler->Check(binding.Argument);
    return binding;
}

void Codec<Handlers>::Read(const Node& node, Handlers& value, const Reader& reader) {
    value._bindings.clear();
    // A lone scalar is read as a list of one; null has no items and leaves the field empty.
    for (const Node& item : node.IsScalar() ? std::vector{node} : node.Items()) {
        value._bindings.push_back(Handlers::Bind(item, reader));
    }
}

Node Codec<Handlers>::Write(const Handlers& value) {
    std::vector<Node> items;
    for (const auto& [target, handler, argument] : value._bindings) {
        if (target) items.push_back(Node::Scalar(target->Path() + "->" + std::string(handler->Name)));
    }
    return Node::List(std::move(items));
}

void Codec<Handlers>::Remap(Handlers& value) {
    for (auto& binding : value._bindings) {
        Codec<Ref<Tracked>>::Remap(binding.Target);
    }
}

}  // namespace Engine
