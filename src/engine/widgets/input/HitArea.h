#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

/// Lets its object be pointed at, and keeps the pointer from what lies behind. Controls add one by themselves.
class HitArea : public Component {
public:
    static void Describe(Fields<HitArea>& fields);

    /// Around the object. Without it, the area is the rectangle of the object's widget.
    std::optional<Vec2> Size;
    /// Added on every side, to make a small control easy to hit.
    float Padding = 0;
    bool Round = false;
    /// Set by a disabled button: the area still blocks the pointer, but its object hears nothing.
    bool Inert = false;

    /// In the object's own space.
    Rect Area() const;
    Rect WorldArea() const { return Object().Matrix().Bounds(Area()); }
    bool Contains(Vec2 worldPoint) const;
};

}  // namespace Engine
