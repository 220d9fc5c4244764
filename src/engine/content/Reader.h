#pragma once

#include <functional>
#include <string_view>

#include "engine/content/Node.h"

namespace Engine {

class Component;
class SceneObject;

/// Resolves what an authored value refers to. This one, used outside scenes and templates, has no objects to offer.
class Reader {
public:
    virtual ~Reader() = default;

    /// `reference` is a path (see docs/content.md); errors are reported at `where`.
    virtual SceneObject& FindObject(std::string_view reference, const Node& where) const;

    /// `reference` is a path, optionally followed by ":Type". Gives the first component there that `accepts` takes;
    /// `wanted` describes it in the error when there is none.
    virtual Component& FindComponent(std::string_view reference, const Node& where, std::string_view wanted,
                                     const std::function<bool(Component&)>& accepts) const;
};

}  // namespace Engine
