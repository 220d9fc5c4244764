/*
 * Places an object within a widget above it, one axis at a time. Apply first sets the size
 * wherever both edges are known, and only then measures the widget and moves it. FreePosition and
 * SetFreePosition let other code move the object through Offset on the axes that the anchor
 * decides.
 */
#include "engine/widgets/layout/Anchor.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Widget.h"

namespace Engine {

Vec2 DirectionOf(AnchorSide side) {
    // The entries follow the order of AnchorSide, so the two must change together: Right is 5 and
    // gives {1, 0}.
    static constexpr Vec2 Directions[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {0, 0}};
    return Directions[static_cast<int>(side)];
}

void Anchor::Describe(Fields<Anchor>& fields) {
    fields.Add("Left", &Anchor::Left);
    fields.Add("Right", &Anchor::Right);
    fields.Add("Bottom", &Anchor::Bottom);
    fields.Add("Top", &Anchor::Top);
    fields.Add("Fill", &Anchor::Fill);
    fields.Add("Side", &Anchor::Side);
    fields.Add("Offset", &Anchor::Offset);
}

void Anchor::Apply() {
    const auto parent = Object().Parent();
    const auto frame = parent ? parent->GetInParents<Widget>() : nullptr;
    if (!frame || !IsEnabled()) return;

    const Rect outer = frame->Area();
    const auto widget = Object().Get<Widget>();
    for (const int axis : {0, 1}) {
        if (!widget || !LowEdge(axis) || !HighEdge(axis)) continue;
        // In a frame 500 wide, gaps of 20 and 30 leave 450; gaps wider than the frame leave 0.
        const float length = std::max(0.f, outer.Size()[axis] - *LowEdge(axis) - *HighEdge(axis));
        axis == 0 ? widget->SetWidth(length) : widget->SetHeight(length);
    }

    // Read after the stretching above, since the new size moves the widget's edges.
    const Rect own = widget ? widget->Area() : Rect();
    Vec2 position = Object().LocalPosition();
    for (const int axis : {0, 1}) {
        if (const auto gap = LowEdge(axis)) {
            // With the frame's edge at 0, a gap of 20 and an own edge at -50, the object goes to
            // 70, which puts its edge at 20. When both edges are given the low one decides, and
            // the size set above takes care of the other.
            position[axis] = outer.Min[axis] + *gap - own.Min[axis] + Offset[axis];
        } else if (const auto gap = HighEdge(axis)) {
            position[axis] = outer.Max[axis] - *gap - own.Max[axis] + Offset[axis];
        } else if (Side) {
            // It is the object's origin that lands here, not its edge: in a frame 400 wide around
            // 0, Right gives 200.
            position[axis] = (outer.Center() + DirectionOf(*Side) * outer.Size() / 2.f + Offset)[axis];
        }
    }
    if (position != Object().LocalPosition()) Object().SetLocalPosition(position);
}

Vec2 Anchor::FreePosition(const SceneObject& object) {
    Vec2 position = object.LocalPosition();
    const auto anchor = object.Get<Anchor>();
    for (const int axis : {0, 1}) {
        if (anchor && anchor->Holds(axis)) position[axis] = anchor->Offset[axis];
    }
    return position;
}

void Anchor::SetFreePosition(SceneObject& object, Vec2 position) {
    // On an axis that the anchor does not hold, this position stays. On the others Apply replaces
    // it, using the new offset.
    object.SetLocalPosition(position);
    if (const auto anchor = object.Get<Anchor>()) {
        anchor->Offset = position;
        anchor->Apply();
    }
}

std::optional<float> Anchor::LowEdge(int axis) const {
    const auto& edge = axis == 0 ? Left : Bottom;
    // An edge of 0 counts as given, because the test is whether there is a value.
    return edge ? edge : Fill;
}

std::optional<float> Anchor::HighEdge(int axis) const {
    const auto& edge = axis == 0 ? Right : Top;
    return edge ? edge : Fill;
}

}  // namespace Engine
