#pragma once

#include "engine/content/Assets.h"
#include "engine/scene/Component.h"

namespace Engine {

/// An authored object that the game makes copies of. A scene is one too: its children become the roots.
class Template : public Asset {
public:
    static constexpr const char* Extension = ".yaml";

    /// Leaves out the YAML files that are no templates: data assets, texts and the layers.
    static std::vector<std::string> List(std::string_view folder);

    /// The authored object, to be read. It lies outside the world and none of its steps ever runs.
    const SceneObject& Root() const { return _holder.Child(0); }

private:
    void Load() override;

    SceneObject _holder;
};

/// Puts a copy named "<name>(Clone)" into the world. The creation steps of an active copy have run on return.
/// Without a position the copy keeps the original's local pose; a position and a rotation are in the world.
Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent = nullptr);
Ref<SceneObject> Instantiate(const SceneObject& original, Vec2 position, float rotation = 0,
                             Ref<SceneObject> parent = nullptr);

inline Ref<SceneObject> Instantiate(Ref<const Template> original, Ref<SceneObject> parent = nullptr) {
    return Instantiate(original->Root(), parent);
}

inline Ref<SceneObject> Instantiate(Ref<const Template> original, Vec2 position, float rotation = 0,
                                    Ref<SceneObject> parent = nullptr) {
    return Instantiate(original->Root(), position, rotation, parent);
}

}  // namespace Engine
