/*
 * Loads an authored object into a holder outside the world and puts renamed copies of such objects
 * into the world. The copy is made and adjusted before `Insert`, because its creation steps run
 * there and should see the final state.
 */
#include "engine/content/Template.h"

#include "engine/content/Copier.h"
#include "engine/content/DataAsset.h"
#include "engine/content/PrototypeBuilder.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

std::unique_ptr<SceneObject> Clone(const SceneObject& original) {
    auto copy = Copier::Copy(original);
    copy->SetName(original.Name() + "(Clone)");
    return copy;
}

}  // namespace

std::vector<std::string> Template::List(std::string_view folder) {
    auto paths = ContentFiles::List(folder, Extension);
    std::erase_if(paths, [](const std::string& path) {
        // The listed paths lack the extension, which is put back to compare the full ending.
        return (path + Extension).ends_with(DataAsset::Extension) || path.starts_with("Texts/") ||
               path == "Settings/Layers";
    });
    return paths;
}

// The built object becomes the holder's first child, where `Root` looks for it.
void Template::Load() { PrototypeBuilder::Build(ObjectPlan::OfFile(Path()), _holder); }

Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent) {
    return World::Current().Insert(Clone(original), parent);
}

Ref<SceneObject> Instantiate(const SceneObject& original, Vec2 position, float rotation, Ref<SceneObject> parent) {
    auto copy = Clone(original);
    copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    // Turns a world rotation into a local one: 90 under a parent at 30 becomes 60.
    copy->SetLocalRotation(parent ? rotation - parent->Rotation() : rotation);
    return World::Current().Insert(std::move(copy), parent);
}

}  // namespace Engine
