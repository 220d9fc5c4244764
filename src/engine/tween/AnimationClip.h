#pragma once

#include <string>
#include <vector>

#include "engine/content/Handlers.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// Keyed values for one property of an object, or for one authored field of a component.
class AnimationTrack {
public:
    void Apply(float time) const;

private:
    friend struct Codec<AnimationTrack>;

    /// Sets the property or field; `address` is the field's, and unused by an object's properties.
    using Setter = void (*)(Tracked& target, void* address, Vec4 value);

    struct Key {
        float Time;
        Vec4 Value;
        /// Of the way that leads to this key.
        Ease Arrival;
    };

    Vec4 ValueAt(float time) const;

    Ref<Tracked> _target;
    const FieldInfo* _field = nullptr;
    Setter _set = nullptr;
    bool _holds = false;
    std::vector<Key> _keys;
};

template <>
struct Codec<AnimationTrack> {
    static void Read(const Node& node, AnimationTrack& track, const Reader& reader);
    static Node Write(const AnimationTrack& track);
    static void Remap(AnimationTrack& track);
};

struct AnimationEvent {
    static void Describe(Fields<AnimationEvent>& fields);

    float Time = 0;
    Handlers Call;
};

struct AnimationClip {
    static void Describe(Fields<AnimationClip>& fields);

    void Sample(float time) const;

    std::string Name;
    float Length = 1;
    bool Loop = false;
    /// Plays from its beginning whenever the animator is enabled.
    bool AutoPlay = true;
    float Speed = 1;
    /// When set, this float of the animator stands in for the time.
    std::string Parameter;
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;
};

}  // namespace Engine
