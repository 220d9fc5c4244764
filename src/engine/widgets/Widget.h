#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

struct Canvas;

/// A rectangle of the interface, measured in pixels of the 1080 x 1920 layout. A plain widget draws nothing: it is a
/// panel that groups, fades and clips what lies below it. An object has one widget at most.
class Widget : public Component {
public:
    static void Describe(Fields<Widget>& fields);

    /// The point of the rectangle that lies on the object, in fractions from the bottom left.
    Vec2 Pivot{0.5f, 0.5f};
    /// Added to the depth of the widgets above it. Higher depths cover lower ones; equal ones follow the hierarchy.
    /// The sum is also the sorting order against other renderers under the same camera.
    int Depth = 0;
    /// Authored as "Color". Colours this widget alone.
    Color Tint;
    /// Fades this widget and all below it. What is faded out altogether takes no pointer.
    float Alpha = 1;
    /// Whether what lies below it is cut off at its edges.
    bool Clip = false;
    /// Shown instead of the tint while a control's state asks for it.
    std::optional<Color> StateTint;

    virtual Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { _size = {width, KeptSize().y}; }
    void SetHeight(float height) { _size = {KeptSize().x, height}; }

    /// In the object's own space.
    Rect Area() const;
    Rect WorldArea() const { return Object().Matrix().Bounds(Area()); }
    /// Moves the object so that the middle of the rectangle lies at this point of its parent's space.
    void PlaceCenter(Vec2 point);

    /// Runs once a frame, after the objects below it have been laid out.
    virtual void Arrange() {}
    /// Only while it is enabled; the widgets below it are drawn regardless.
    virtual void Draw(Canvas& /*canvas*/) const {}

protected:
    /// Gives the other side when only one is set.
    virtual Vec2 KeptSize() const { return Size(); }
    Color ShownTint(const Canvas& canvas) const;

    Vec2 _size{0, 0};
};

}  // namespace Engine
