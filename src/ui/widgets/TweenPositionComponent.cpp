/*
 * Reads the whole position, replaces one coordinate and writes it back, either in world space or
 * through the anchor's free position.
 */
#include "ui/widgets/TweenPositionComponent.h"

#include "engine/widgets/layout/Anchor.h"

namespace Korvane {

void TweenPositionComponent::Describe(Fields<TweenPositionComponent>& fields) {
    fields.Include<ValueTweener>();
    fields.Add("TargetComponent", &TweenPositionComponent::TargetComponent);
    fields.Add("WorldSpace", &TweenPositionComponent::WorldSpace);
}

Ref<TweenPositionComponent> TweenPositionComponent::Begin(SceneObject& go, float duration, float v, Component comp,
                                                          bool worldSpace) {
    const auto tweener = Prepare<TweenPositionComponent>(go, duration);
    // The axis and the space are set before the launch, because Value() and SetValue() both read
    // through them.
    tweener->TargetComponent = comp;
    tweener->WorldSpace = worldSpace;
    tweener->LaunchTo(v);
    return tweener;
}

void TweenPositionComponent::SetValue(float value) {
    // The other coordinate is read afresh at each write, so something else may move the object
    // along it meanwhile.
    Vec2 position = Position();
    position[Axis()] = value;
    WorldSpace ? Object().SetPosition(position) : Anchor::SetFreePosition(Object(), position);
}

Vec2 TweenPositionComponent::Position() const {
    return WorldSpace ? Object().Position() : Anchor::FreePosition(Object());
}

int TweenPositionComponent::Axis() const {
    // An enum can hold a number outside its named values; this throws instead of indexing past the
    // two coordinates.
    if (TargetComponent != Component::X && TargetComponent != Component::Y)
        throw std::out_of_range("Invalid Vector3 index!");
    return static_cast<int>(TargetComponent);
}

}  // namespace Korvane
