/*
 * Evaluates a smooth curve through keys sorted by time. Evaluate finds the two keys around the
 * time and joins them by a cubic whose end slopes come from SlopeAt.
 */
#include "engine/math/Curve.h"

namespace Engine {

Curve::Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, [](Vec2 key) { return key.x; });
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Negated so that NaN also ends here; the search below needs a time before the last key.
    if (!(time > _keys.front().x)) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;

    // Stepping over keys at the time itself keeps `span.x` above zero, and lets the later of two
    // simultaneous keys win.
    std::size_t next = 1;
    while (_keys[next].x <= time) ++next;
    const Vec2 from = _keys[next - 1];
    const Vec2 span = _keys[next] - from;
    const float t = (time - from.x) / span.x;
    const float bend = (1 - t) * (SlopeAt(next - 1) * span.x - span.y) - t * (SlopeAt(next) * span.x - span.y);
    return from.y + span.y * t + t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t index) const {
    const auto slopeAfter = [this](std::size_t i) {
        return Share(_keys[i + 1].y - _keys[i].y, _keys[i + 1].x - _keys[i].x);
    };
    if (index == 0) return slopeAfter(0);
    if (index + 1 == _keys.size()) return slopeAfter(index - 1);

    // The harmonic mean is flat at peaks and never steep enough to overshoot.
    const float before = slopeAfter(index - 1);
    const float after = slopeAfter(index);
    // Slopes of 1 and 3 give 1.5.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace Engine
