#pragma once

#include <unordered_map>
#include <vector>

#include "engine/content/ObjectPlan.h"
#include "engine/content/Reader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Turns a plan into objects and components that lie outside the world, ready to be copied into it.
class PrototypeBuilder : private Reader {
public:
    /// Adds the planned object to `parent`. Throws `ContentError`.
    static SceneObject& Build(const ObjectPlan& plan, SceneObject& parent);

private:
    SceneObject& MakeObjects(const ObjectPlan& plan, SceneObject& parent);
    void ReadProperties(const ObjectPlan& plan, SceneObject& object) const;
    void ReadFields(SceneObject& object);

    SceneObject& FindObject(std::string_view reference, const Node& where) const override;
    Component& FindComponent(std::string_view reference, const Node& where, std::string_view wanted,
                             const std::function<bool(Component&)>& accepts) const override;
    SceneObject* FindNearest(std::string_view path) const;
    SceneObject* TopOfFile(const Node& where) const;

    std::unordered_map<const SceneObject*, const ObjectPlan*> _plans;
    /// The object whose fields are being read.
    SceneObject* _current = nullptr;
};

}  // namespace Engine
