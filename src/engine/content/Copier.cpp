/*
 * Copies a tree of objects in three passes: CopyTree builds the twins and notes each in the
 * `_copy` of its original, RemapTree uses those notes to redirect references, and Forget clears
 * them.
 */
#include "engine/content/Copier.h"

#include "engine/content/TypeRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/TypeName.h"

namespace Engine {

std::unique_ptr<SceneObject> Copier::Copy(const SceneObject& original) {
    auto copy = CopyTree(original);
    // Remapping waits for the whole tree, since a field may refer to a sibling that is copied
    // later. A note left uncleared would draw references in a later copy of another tree to this
    // twin.
    RemapTree(*copy);
    Forget(original);
    return copy;
}

std::unique_ptr<SceneObject> Copier::CopyTree(const SceneObject& original) {
    auto copy = std::make_unique<SceneObject>(original._name);
    original._copy = copy.get();
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    copy->_localPosition = original._localPosition;
    copy->_localRotation = original._localRotation;
    copy->_localScale = original._localScale;

    copy->_components.reserve(original._components.size());
    for (const auto& component : original._components) {
        const ComponentType* type = TypeRegistry::Current().TypeOf(*component);
        // The component is left out and its `_copy` stays null, so references to it keep pointing
        // at the original.
        if (!type) {
            const Component& unknown = *component;
            Log::Error("{}: a {} cannot be copied, as it is not registered", original.Path(),
                       TypeName(typeid(unknown)));
            continue;
        }
        Component& twin = copy->Attach(type->Make(), type->Traits);
        component->_copy = &twin;
        // Only listed fields are carried over; the rest keep what Make gave them.
        type->Members().Copy(WholeOf(*component), WholeOf(twin));
    }
    for (const auto& child : original._children) copy->Adopt(CopyTree(*child));
    return copy;
}

void Copier::RemapTree(const SceneObject& copy) {
    for (const auto& component : copy._components) {
        TypeRegistry::Current().TypeOf(*component)->Members().Remap(WholeOf(*component));
    }
    for (const auto& child : copy._children) RemapTree(*child);
}

void Copier::Forget(const SceneObject& original) {
    original._copy = nullptr;
    for (const auto& component : original._components) component->_copy = nullptr;
    for (const auto& child : original._children) Forget(*child);
}

}  // namespace Engine
