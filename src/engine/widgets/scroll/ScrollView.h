#pragma once

#include <optional>

#include "engine/scene/Signal.h"
#include "engine/widgets/input/InterfaceListener.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/layout/Table.h"

namespace Engine {

class ScrollBar;

/// Moves a child widget that is too long for the clipping widget on its own object: by dragging anything inside it,
/// with momentum; by the wheel; by a scroll bar; and after the focus.
class ScrollView : public Component, public InterfaceListener, public LayoutFollower {
public:
    enum class Motion { Glide, AtOnce };

    static void Describe(Fields<ScrollView>& fields);

    /// The player let go.
    Signal<> DragEnded;

    Widget& Content() const { return *_content; }
    /// In layout pixels from the top or the left.
    float Scrolled() const { return _scrolled; }
    /// The most that it can be scrolled.
    float Range() const;
    bool CanScroll() const { return IsEnabled() && Range() > 0; }
    /// Whether a direction lies nearer to the scrolling axis than to the other.
    bool IsAlong(Vec2 direction) const;

    /// By wheel notches; positive goes towards the beginning.
    void Scroll(float notches);
    /// Never beyond the content's ends.
    void ScrollTo(float pixels, Motion motion = Motion::Glide);
    void CenterOn(const SceneObject& object, Motion motion = Motion::Glide);
    void ResetPosition() { ScrollTo(0, Motion::AtOnce); }
    /// After the content has become shorter, pulls it back within its ends at once.
    void KeepWithinBounds() { ScrollTo(_scrolled, Motion::AtOnce); }

private:
    void OnCreate() override;
    void OnDisable() override { _isDragged = false; }
    void OnFrame() override;
    void OnLaidOut() override;

    bool TakesDrag(const Pointer&) override { return CanScroll(); }
    void OnDragStart(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(Ref<SceneObject> surface) override;
    bool OnScroll(float notches) override;
    void OnFocusWithin(const SceneObject& focused) override;

    /// The way in which the content runs from its beginning: down or right.
    Vec2 Forward() const { return _direction == Orientation::Vertical ? Vec2(0, -1) : Vec2(1, 0); }
    float LengthOf(const Widget& widget) const { return std::abs(Dot(widget.Size(), Forward())); }
    /// How far an object lies beyond the middle of the view.
    float DistanceTo(const SceneObject& object) const;
    float Overshoot() const { return _scrolled - std::clamp(_scrolled, 0.f, Range()); }
    void PlaceContent();

    Ref<Widget> _content;
    Orientation _direction = Orientation::Vertical;
    /// Hidden while everything is in view; optional.
    Ref<ScrollBar> _bar;

    float _scrolled = 0;
    float _speed = 0;
    std::optional<float> _target;
    bool _isDragged = false;
};

}  // namespace Engine
