/*
 * Works out an object's pointable area in its own space and tests world points against it.
 */
#include "engine/widgets/input/HitArea.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Widget.h"

namespace Engine {

void HitArea::Describe(Fields<HitArea>& fields) {
    fields.Add("Size", &HitArea::Size);
    fields.Add("Padding", &HitArea::Padding);
    fields.Add("Round", &HitArea::Round);
}

Rect HitArea::Area() const {
    const auto widget = Object().Get<Widget>();
    return (widget && !Size ? widget->Area() : Rect::Around({0, 0}, Size.value_or(Vec2(0)))).Grown(Padding);
}

bool HitArea::Contains(Vec2 worldPoint) const {
    // Comes first, as the round test below divides by the size.
    if (WorldArea().IsEmpty()) return false;
    const Rect area = Area();
    const Vec2 point = Object().InverseTransformPoint(worldPoint);
    // Dividing by the size turns the ellipse into a circle of radius 0.5: in a 100 by 40 area, 50
    // to the right of the centre is exactly on the edge and counts.
    return Round ? Length((point - area.Center()) / area.Size()) <= 0.5f : area.Contains(point);
}

}  // namespace Engine
