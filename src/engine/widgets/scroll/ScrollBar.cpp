/*
 * Derives the thumb's length from the track and the bar size, and from that the two points between
 * which the thumb's centre travels.
 */
#include "engine/widgets/scroll/ScrollBar.h"

#include "engine/widgets/Widget.h"

namespace Engine {
namespace {

constexpr float ShortestThumb = 48;

bool IsUpright(const Rect& track) { return track.Height() >= track.Width(); }

}  // namespace

ScrollBar::Travel ScrollBar::ThumbTravel() const {
    const Rect track = Object().Get<Widget>()->Area();
    // On an upright track 400 long with a bar size of 0.25 the thumb is 100, so its centre runs
    // from 150 above the middle to 150 below it.
    const Vec2 half = (track.Size() - ThumbLength()) / 2.f * (IsUpright(track) ? Vec2(0, -1) : Vec2(1, 0));
    return {Object().TransformPoint(track.Center() - half), Object().TransformPoint(track.Center() + half)};
}

void ScrollBar::OnLaidOut() {
    if (!Thumb) return;
    IsUpright(Object().Get<Widget>()->Area()) ? Thumb->SetHeight(ThumbLength()) : Thumb->SetWidth(ThumbLength());
    Slider::OnLaidOut();
}

float ScrollBar::ThumbLength() const {
    const Vec2 track = Object().Get<Widget>()->Size();
    return std::max(std::max(track.x, track.y) * _barSize, ShortestThumb);
}

}  // namespace Engine
