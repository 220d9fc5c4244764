/*
 * Builds the object tree of a plan in two passes: the first makes the objects and components, the
 * second reads the component fields. `_plans` leads from an object back to its plan, which must
 * stay alive and unmoved during the build. `_current` follows the work, as the starting point of
 * references and the object named in errors. Fields reach the lookups below through the `Reader`
 * interface.
 */
#include "engine/content/PrototypeBuilder.h"

#include <fmt/format.h>

#include "engine/content/TypeRegistry.h"

namespace Engine {
namespace {

/// The shallowest object at `path` below any object from `scope` down.
SceneObject* FindBelow(SceneObject& scope, std::string_view path) {
    // Breadth first, so nearer matches win. The queue grows while it is walked, hence the index:
    // iterators would be invalidated.
    std::vector<SceneObject*> queue{&scope};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (const auto found = queue[i]->FindChild(path)) return found.Get();
        for (const auto& child : queue[i]->Children()) queue.push_back(child.Get());
    }
    return nullptr;
}

}  // namespace

SceneObject& PrototypeBuilder::Build(const ObjectPlan& plan, SceneObject& parent) {
    PrototypeBuilder builder;
    try {
        // Every object and component exists before any field is read, so that references can point forwards.
        SceneObject& root = builder.MakeObjects(plan, parent);
        builder.ReadFields(root);
        return root;
    } catch (const ContentError& error) {
        // Adds the object's path to the message but passes the origin on unchanged, so the same
        // fault can be recognised wherever it surfaces.
        throw ContentError(fmt::format("{} (in object '{}')", error.what(), builder._current->Path()), error.Origin());
    }
}

SceneObject& PrototypeBuilder::MakeObjects(const ObjectPlan& plan, SceneObject& parent) {
    SceneObject& object = parent.Adopt(std::make_unique<SceneObject>(plan.Name));
    _current = &object;
    _plans[&object] = &plan;
    // Must come before the properties are read, so that the object's own `layer` can override the
    // inherited one.
    object._layer = parent._layer;
    ReadProperties(plan, object);

    for (const auto& [key, fields] : plan.Components) {
        // `Button#2` looks up `Button`; without a label the whole key is the type's name.
        const ComponentType* type = TypeRegistry::Current().FindComponent(key.substr(0, key.find('#')));
        if (!type) fields.Fail("unknown component '" + key + "'");
        // Components are attached in the plan's order. `ReadFields` and `FindComponent` rely on
        // component i belonging to entry i of the plan.
        object.Attach(type->Make(), type->Traits);
    }
    for (const ObjectPlan& child : plan.Children) MakeObjects(child, object);
    return object;
}

void PrototypeBuilder::ReadProperties(const ObjectPlan& plan, SceneObject& object) const {
    for (const auto& [key, value] : plan.Properties.Entries()) {
        if (key == "layer") {
            const auto layer = Layers::Find(value.Text());
            if (!layer) value.Fail("unknown layer '" + value.Text() + "'");
            object._layer = *layer;
        } else if (key == "tag") {
            // A null tag is allowed and leaves the tag empty.
            if (!value.IsNull() && !Layers::IsTag(value.Text())) value.Fail("unknown tag '" + value.Text() + "'");
            object._tag = value.Text();
        } else {
            FieldsOf<SceneObject>().Read(Node::Map({{key, value}}), &object, *this);
        }
    }
}

void PrototypeBuilder::ReadFields(SceneObject& object) {
    _current = &object;
    const ObjectPlan& plan = *_plans.at(&object);
    for (std::size_t i = 0; i < plan.Components.size(); ++i) {
        Component& component = *object._components[i];
        TypeRegistry::Current().TypeOf(component)->Members().Read(plan.Components[i].second, WholeOf(component), *this);
    }
    // The recursion moves `_current` on and does not set it back, so this object's own fields must
    // be read before its children.
    for (const auto& child : object._children) ReadFields(*child);
}

SceneObject& PrototypeBuilder::FindObject(std::string_view reference, const Node& where) const {
    SceneObject* found = nullptr;
    // An empty reference means the current object itself. Paths starting with a dot or `^` are
    // walked step by step; other references are searched for by name.
    if (reference.empty() || reference.starts_with('.') || reference.starts_with('^')) {
        found = _current;
        for (std::string_view rest = reference; found && !rest.empty();) {
            const std::string_view step = rest.substr(0, rest.find('/'));
            // `../Panel` has the step `..`, and 3 characters go, the slash included. Then `Panel`
            // is the step: the minimum of 6 and 5 keeps the cut within the text and ends the loop.
            rest.remove_prefix(std::min(step.size() + 1, rest.size()));
            if (step == "^") {
                found = TopOfFile(where);
            } else if (step != ".") {
                found = (step == ".." ? found->Parent() : found->FindChild(step)).Get();
            }
        }
    } else {
        found = FindNearest(reference);
    }
    if (!found) where.Fail(fmt::format("there is no object '{}'", reference));
    return *found;
}

SceneObject* PrototypeBuilder::FindNearest(std::string_view path) const {
    // Widens the search one parent at a time, so a match close to the current object wins over one
    // elsewhere. Within a scope, objects below it come before the scope itself.
    for (SceneObject* scope = _current; scope; scope = scope->_parent) {
        if (SceneObject* found = FindBelow(*scope, path)) return found;
        if (scope->_name == path) return scope;
    }
    return nullptr;
}

SceneObject* PrototypeBuilder::TopOfFile(const Node& where) const {
    const auto file = where.Where().File;
    // Climbs to the object that is the top one in the file where the reference was written. A
    // value inherited from a template thus means that template's top, even inside a larger scene.
    for (Ref<SceneObject> object = _current; object && file; object = object->Parent()) {
        if (std::ranges::count(_plans.at(object.Get())->TopOf, *file)) return object.Get();
    }
    return nullptr;
}

Component& PrototypeBuilder::FindComponent(std::string_view reference, const Node& where, std::string_view wanted,
                                           const std::function<bool(Component&)>& accepts) const {
    const auto colon = reference.find(':');
    // `Panel:Button#2` splits into the object `Panel` and the key `Button#2`. The key is compared
    // with its label, so `Button` does not match `Button#2`. Without a colon the key is empty and
    // fits any component.
    const std::string_view key = colon == std::string_view::npos ? "" : reference.substr(colon + 1);
    const SceneObject& object = FindObject(reference.substr(0, colon), where);
    const ObjectPlan& plan = *_plans.at(&object);
    for (std::size_t i = 0; i < plan.Components.size(); ++i) {
        Component& component = *object._components[i];
        // `accepts` is asked last and the first yes ends the search; callers may note their
        // findings in it.
        if ((key.empty() || plan.Components[i].first == key) && accepts(component)) return component;
    }
    where.Fail(fmt::format("'{}' has no {}", reference, wanted));
}

}  // namespace Engine
