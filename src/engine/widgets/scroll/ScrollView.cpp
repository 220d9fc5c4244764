/*
 * Keeps the scroll position as one number, which PlaceContent turns into the content's place when
 * the view is laid out or a jump is made. A drag changes that number directly and builds up a
 * speed, while other input goes through ScrollTo, which sets a target and cancels the speed.
 * OnFrame then glides to the target or lets the speed run down, and does neither during a drag.
 * Dragging and its momentum may pass the content's ends; once the speed has died away, a glide
 * brings it back.
 */
#include "engine/widgets/scroll/ScrollView.h"

#include "engine/scene/Time.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/scroll/ScrollBar.h"

namespace Engine {
namespace {

constexpr float PixelsPerNotch = 120;
/// The share of a drag that the content follows beyond its ends.
constexpr float OvershootGive = 0.35f;
constexpr float RestingSpeed = 10;
constexpr float FocusMargin = 24;

// Rates of exponential decay, per second.
constexpr float Friction = 3.5f;
constexpr float OvershootFriction = 40;
constexpr float GlideRate = 14;
constexpr float SpeedSmoothing = 30;

// The share left after this frame, so that decay does not depend on the frame rate: a rate of 14
// over 1/60 second leaves about 0.79.
float Remainder(float rate) { return std::exp(-rate * Time::UnscaledDelta()); }

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("Content", &ScrollView::_content);
    fields.Add("Direction", &ScrollView::_direction);
    fields.Add("Bar", &ScrollView::_bar);
    fields.Handler("ResetPosition", &ScrollView::ResetPosition);
}

float ScrollView::Range() const { return std::max(0.f, LengthOf(*_content) - LengthOf(*Object().Get<Widget>())); }

bool ScrollView::IsAlong(Vec2 direction) const {
    return std::abs(Dot(direction, Forward())) >= std::abs(Cross(direction, Forward()));
}

// Counts from the pending target, so quick notches add up: two of them during one glide move 240
// pixels in all.
void ScrollView::Scroll(float notches) { ScrollTo(_target.value_or(_scrolled) - notches * PixelsPerNotch); }

void ScrollView::ScrollTo(float pixels, Motion motion) {
    _speed = 0;
    _target = std::clamp(pixels, 0.f, Range());
    if (motion == Motion::AtOnce) {
        // Emptying the target keeps OnFrame from gliding on afterwards.
        _scrolled = *std::exchange(_target, std::nullopt);
        PlaceContent();
    }
}

void ScrollView::CenterOn(const SceneObject& object, Motion motion) {
    // DistanceTo measures from where things stand now, so the content must first be arranged and
    // placed to match _scrolled.
    _content->Arrange();
    PlaceContent();
    ScrollTo(_scrolled + DistanceTo(object), motion);
}

void ScrollView::OnCreate() {
    Object().GetOrAdd<HitArea>();
    if (_bar) _bar->Changed.Add(this, [this] { ScrollTo(_bar->Value() * Range(), Motion::AtOnce); });
}

void ScrollView::OnFrame() {
    if (_isDragged) return;
    if (_target) {
        _scrolled = Lerp(*_target, _scrolled, Remainder(GlideRate));
        if (std::abs(_scrolled - *_target) < 0.5f) ScrollTo(*_target, Motion::AtOnce);
        return;
    }
    _scrolled += _speed * Time::UnscaledDelta();
    _speed *= Remainder(Overshoot() == 0 ? Friction : OvershootFriction);
    if (std::abs(_speed) >= RestingSpeed) return;
    _speed = 0;
    if (Overshoot() != 0) ScrollTo(_scrolled);
}

void ScrollView::OnLaidOut() {
    PlaceContent();
    if (!_bar) return;
    _bar->Object().SetActive(Range() > 0);
    _bar->SetBarSize(1 - Share(Range(), LengthOf(*_content)));
    _bar->SetValueSilently(Share(_scrolled, Range()));
}

void ScrollView::OnDragStart(const Pointer&) {
    _isDragged = true;
    _speed = 0;
    _target.reset();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    // The content follows the pointer: in a vertical view, moving up by 10 scrolls 10 further on.
    const float moved = -Dot(Object().Matrix().Inverse().Vector(pointer.Delta), Forward());
    _scrolled += moved * (Overshoot() == 0 ? 1 : OvershootGive);
    // Blends in the latest speed, so that a single uneven step does not decide the momentum.
    _speed = Lerp(Share(moved, Time::UnscaledDelta()), _speed, Remainder(SpeedSmoothing));
}

void ScrollView::OnDragEnd(Ref<SceneObject>) {
    _isDragged = false;
    DragEnded.Dispatch();
}

bool ScrollView::OnScroll(float notches) {
    if (CanScroll()) Scroll(notches);
    return CanScroll();
}

void ScrollView::OnFocusWithin(const SceneObject& focused) {
    const auto widget = focused.Get<Widget>();
    const float spare = LengthOf(*Object().Get<Widget>()) - (widget ? LengthOf(*widget) : 0);
    const float reach = std::max(spare / 2 - FocusMargin, 0.f);
    const float distance = DistanceTo(focused);
    // Scrolls just far enough: in a view of 400 a focused widget of 100 may lie 126 from the
    // middle, so one at 200 scrolls by 74.
    if (std::abs(distance) > reach) ScrollTo(_scrolled + distance - std::clamp(distance, -reach, reach));
}

float ScrollView::DistanceTo(const SceneObject& object) const {
    const auto widget = object.Get<Widget>();
    const Vec2 point = Object().InverseTransformPoint(widget ? widget->WorldArea().Center() : object.Position());
    return Dot(point - Object().Get<Widget>()->Area().Center(), Forward());
}

void ScrollView::PlaceContent() {
    const Rect view = Object().Get<Widget>()->Area();
    const Rect content = _content->Area();
    Vec2 position = _content->Object().LocalPosition();
    if (_direction == Orientation::Vertical) {
        // At 0 the top edges meet, and the content rises by as much as is scrolled.
        position.y = view.Max.y - content.Max.y + _scrolled;
    } else {
        position.x = view.Min.x - content.Min.x - _scrolled;
    }
    _content->Object().SetLocalPosition(position);
}

}  // namespace Engine
