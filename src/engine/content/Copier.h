#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Copies an object with its children and the authored fields of their components.
class Copier {
public:
    /// The copy is not in the world yet. References within the original point within the copy; others stay.
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

    /// While fields are being remapped: the copy of `original`, or null when it lies outside what is copied.
    static Tracked* CopyOf(const Tracked& original) { return original._copy; }

private:
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);
    static void RemapTree(const SceneObject& copy);
    static void Forget(const SceneObject& original);
};

}  // namespace Engine
