#pragma once

#include "engine/content/Fields.h"
#include "engine/input/KeyCode.h"

namespace Engine {

/// For the `Describe` of whatever has an authored key: key codes run too high to be named like other enumerations.
template <>
struct Codec<KeyCode> {
    static void Read(const Node& node, KeyCode& key, const Reader&) {
        const auto found = FindKey(node.Text());
        if (!found) node.Fail("no key has this name");
        key = *found;
    }
    static Node Write(KeyCode key) { return Node::Scalar(KeyName(key)); }
};

}  // namespace Engine
