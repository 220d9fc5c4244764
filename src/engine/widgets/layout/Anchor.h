#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

enum class AnchorSide { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

/// Where a side lies from the middle: -1, 0 or 1 on each axis.
Vec2 DirectionOf(AnchorSide side);

/// For a component that has work to do each time its object, and all below it, has been laid out.
class LayoutFollower {
public:
    virtual ~LayoutFollower() = default;
    virtual void OnLaidOut() = 0;
};

/// Holds its object in place within the nearest widget above it.
///
/// An edge is the gap between that widget's edge and the same edge of this object's widget; two opposite edges stretch
/// it. On an axis without edges, the object sits on the point `Side`, or, without that too, is left where it is.
class Anchor : public Component {
public:
    static void Describe(Fields<Anchor>& fields);

    std::optional<float> Left, Right, Bottom, Top;
    /// Stands in for each of the four edges that is not given.
    std::optional<float> Fill;
    std::optional<AnchorSide> Side;
    /// Added on the axes that the anchor holds.
    Vec2 Offset{0, 0};

    /// Places the object now, rather than at the end of the frame.
    void Apply();

    /// An object's local position, except that the offset stands in on the axes that its anchor holds. Moving this
    /// never fights the anchor.
    static Vec2 FreePosition(const SceneObject& object);
    static void SetFreePosition(SceneObject& object, Vec2 position);

private:
    void OnEnable() override { Apply(); }

    std::optional<float> LowEdge(int axis) const;
    std::optional<float> HighEdge(int axis) const;
    bool Holds(int axis) const { return IsEnabled() && (Side || LowEdge(axis) || HighEdge(axis)); }
};

}  // namespace Engine
