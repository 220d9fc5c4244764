/*
 * Reads animation tracks from content nodes and plays them onto objects and component fields.
 * Reading a track picks a Channel by property name or field type and takes from it the setter and
 * whether values hold; key values are stored as Vec4 whatever their type. Sample hands a time to
 * each track, which works out its value from the neighbouring keys and passes it to that setter.
 */
#include "engine/tween/AnimationClip.h"

#include <typeindex>

#include "engine/content/TypeRegistry.h"

namespace Engine {
namespace {

/// How the keys of one kind of track are read, and its value set. Truth values hold until the next key is reached.
struct Channel {
    Vec4 (*Read)(const Node&);
    // The pointer is the animated field's address, or null for an object's own properties.
    void (*Set)(Tracked&, void*, Vec4);
    bool Holds = false;
};

template <class V>
Vec4 ReadAs(const Node& node) {
    V value{};
    Codec<V>::Read(node, value, Reader());
    if constexpr (std::same_as<V, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::same_as<V, Vec2>) {
        return {value, 0, 0};
    } else {
        return Vec4(value);
    }
}

// Unchecked: it holds because object channels are only paired with targets from FindObject.
SceneObject& AsObject(Tracked& target) { return static_cast<SceneObject&>(target); }

const std::map<std::string_view, Channel> objectChannels{
    {"position", {ReadAs<Vec2>, [](Tracked& t, void*, Vec4 v) { AsObject(t).SetLocalPosition(Vec2(v)); }}},
    {"rotation", {ReadAs<float>, [](Tracked& t, void*, Vec4 v) { AsObject(t).SetLocalRotation(v.x); }}},
    {"scale", {ReadAs<Vec2>, [](Tracked& t, void*, Vec4 v) { AsObject(t).SetLocalScale(Vec2(v)); }}},
    {"active", {ReadAs<bool>, [](Tracked& t, void*, Vec4 v) { AsObject(t).SetActive(v.x > 0); }, true}},
};

// Goes through SetEnabled instead of writing to the field, whose address it ignores.
const Channel enabledChannel{ReadAs<bool>,
                             [](Tracked& t, void*, Vec4 v) { static_cast<Component&>(t).SetEnabled(v.x > 0); }, true};

const std::map<std::type_index, Channel> fieldChannels{
    {typeid(float), {ReadAs<float>, [](Tracked&, void* at, Vec4 v) { *static_cast<float*>(at) = v.x; }}},
    {typeid(Vec2), {ReadAs<Vec2>, [](Tracked&, void* at, Vec4 v) { *static_cast<Vec2*>(at) = Vec2(v); }}},
    {typeid(Color),
     {ReadAs<Color>,
      [](Tracked&, void* at, Vec4 v) {
          *static_cast<Color*>(at) = {v.r, v.g, v.b, v.a};
      }}},
    {typeid(bool), {ReadAs<bool>, [](Tracked&, void* at, Vec4 v) { *static_cast<bool*>(at) = v.x > 0; }, true}},
};

}  // namespace

void AnimationTrack::Apply(float time) const {
    // A target that has gone makes the track do nothing, and ValueAt relies on there being a key.
    if (_target && !_keys.empty()) _set(*_target, _field ? _field->In(WholeOf(*_target)) : nullptr, ValueAt(time));
}

Vec4 AnimationTrack::ValueAt(float time) const {
    // Finds the first key later than `time`, so between two keys from.Time <= time < next->Time
    // and their distance is never zero. With linear keys of 10 at 0 s and 20 at 1 s, 0.25 s gives
    // 12.5. Before the first key its value applies, and after the last key the last one's.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) return next->Value;
    const Key& from = next[-1];
    if (next == _keys.end() || _holds) return from.Value;
    return LerpUnclamped(from.Value, next->Value, Eased(next->Arrival, InverseLerp(from.Time, next->Time, time)));
}

void Codec<AnimationTrack>::Read(const Node& node, AnimationTrack& track, const Reader& reader) {
    for (const auto& [key, value] : node.Entries()) {
        if (key != "Target" && key != "Property" && key != "Ease" && key != "Keys")
            value.Fail("unknown field '" + key + "'");
    }
    const std::string& target = node["Target"].Text();
    const std::string& property = node["Property"].Text();

    const Channel* channel = nullptr;
    if (const auto found = objectChannels.find(property); found != objectChannels.end()) {
        track._target = reader.FindObject(target, node);
        channel = &found->second;
    } else {
        track._target =
            reader.FindComponent(target, node, "field '" + property + "' to animate", [&](Component& component) {
                // The test also leaves the field in the track, and the channel is then chosen by
                // that field's type, so the search has to end on the component it accepts.
                track._field = TypeRegistry::Current().TypeOf(component)->Members().FindField(property);
                return track._field && fieldChannels.contains(track._field->Ops->Type);
            });
        channel = property == "Enabled" ? &enabledChannel : &fieldChannels.at(track._field->Ops->Type);
    }
    track._set = channel->Set;
    track._holds = channel->Holds;

    for (const Node& key : node["Keys"].Items()) {
        const auto& parts = key.Items();
        if (parts.size() != 2 && parts.size() != 3) key.Fail("expected [time, value] or [time, value, ease]");
        Ease ease = Ease::Linear;
        // A key's own ease wins over the track's; with neither it stays linear.
        if (const Node& name = parts.size() == 3 ? parts[2] : node["Ease"]; !name.IsNull())
            Codec<Ease>::Read(name, ease, reader);
        track._keys.push_back({static_cast<float>(parts[0].Number()), channel->Read(parts[1]), ease});
    }
    // The search in ValueAt needs this order. Equal times pass and make the value jump.
    if (!std::ranges::is_sorted(track._keys, {}, &AnimationTrack::Key::Time)) node.Fail("the keys are out of order");
}

Node Codec<AnimationTrack>::Write(const AnimationTrack& track) {
    return track._target ? Node::Scalar(track._target->Path()) : Node();
}

// Only the target needs it: Apply works out the field's address afresh from the current target.
void Codec<AnimationTrack>::Remap(AnimationTrack& track) { Codec<Ref<Tracked>>::Remap(track._target); }

void AnimationEvent::Describe(Fields<AnimationEvent>& fields) {
    fields.Add("Time", &AnimationEvent::Time);
    fields.Add("Call", &AnimationEvent::Call);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("Name", &AnimationClip::Name);
    fields.Add("Length", &AnimationClip::Length);
    fields.Add("Loop", &AnimationClip::Loop);
    fields.Add("AutoPlay", &AnimationClip::AutoPlay);
    fields.Add("Speed", &AnimationClip::Speed);
    fields.Add("Parameter", &AnimationClip::Parameter);
    fields.Add("Tracks", &AnimationClip::Tracks);
    fields.Add("Events", &AnimationClip::Events);
}

void AnimationClip::Sample(float time) const {
    // Loop, Speed and Length play no part here. Of two tracks on one property, the later one wins.
    for (const AnimationTrack& track : Tracks) track.Apply(time);
}

}  // namespace Engine
