#pragma once

#include <string>
#include <vector>

#include "engine/content/Node.h"

namespace Engine {

/// An authored object with its inheritance and nesting worked out, but no field read yet.
struct ObjectPlan {
    /// The plan of the scene or template at `path`. Throws `ContentError`.
    static ObjectPlan OfFile(const std::string& path);

    std::string Name;
    /// The object's own lower-case keys: position, layer and the like.
    Node Properties = Node::Map({});
    /// By key: a type's name, followed by "#label" where an object has several of that type.
    std::vector<Node::Entry> Components;
    std::vector<ObjectPlan> Children;
    /// The files in which this object is the top one.
    std::vector<std::string> TopOf;
};

}  // namespace Engine
