/*
 * Writes the running scene as JSON without changing it. DumpScene walks the hierarchy from each
 * root, each object becomes a node with its components nested inside, and the finished tree is
 * turned into text at the end.
 */
#include "playtest/Dump.h"

#include "engine/audio/Audio.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/text/Label.h"

namespace Playtest {

using namespace Engine;

namespace {

template <class V>
Node Written(const V& value) {
    return Codec<V>::Write(value);
}

/// A second component of one type is listed as "Type#2".
Node DumpComponents(const SceneObject& object) {
    std::vector<Node::Entry> components;
    std::map<std::string, int> counts;
    for (const auto& component : object.Components()) {
        // The type is null for a component that the registry does not know. It is still listed,
        // under its C++ type name and with no fields.
        const ComponentType* type = TypeRegistry::Current().TypeOf(*component);
        const Component& typed = *component;
        std::string name = type ? type->Name : TypeName(typeid(typed));
        // Names are the keys of the map, so repeats need a number: three of one type become
        // "Type", "Type#2" and "Type#3".
        if (const int count = ++counts[name]; count > 1) name += "#" + std::to_string(count);
        components.emplace_back(name, type ? type->Members().Write(WholeOf(*component)) : Node::Map({}));
    }
    return Node::Map(std::move(components));
}

Node DumpObject(const SceneObject& object) {
    std::vector<Node::Entry> entries = {{"path", Written(object.Path())},
                                        {"active", Written(object.IsActiveInHierarchy())},
                                        {"position", Written(object.Position())},
                                        {"components", DumpComponents(object)}};
    // Only objects with a Label get a `text` entry; a reader has to expect it to be absent.
    if (const auto label = object.Get<Label>()) entries.emplace_back("text", Written(label->Text()));
    return Node::Map(std::move(entries));
}

}  // namespace

std::string DumpScene() {
    std::vector<Node> objects;
    for (const auto& root : World::Roots()) {
        // Inactive objects are visited as well, which is why each one records whether it is
        // active.
        root->Visit(Search::IncludeInactive, [&](const SceneObject& object) {
            objects.push_back(DumpObject(object));
            return true;
        });
    }
    return Node::Map({{"scene", Written(Scenes::ActiveName())},
                      {"timeScale", Written(Time::Scale())},
                      {"sounds", Written(Audio::PlayingClips())},
                      {"objects", Node::List(std::move(objects))}})
        .ToJson();
}

}  // namespace Playtest
