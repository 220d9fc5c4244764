/*
 * Turns a list of points into a path that can be walked at an even speed. The constructor samples
 * the curve through Evaluate and sums up the distances; PointAt searches those sums to turn a
 * share of the length back into a curve position.
 */
#include "engine/tween/Spline.h"

#include <utility>

namespace Engine {
namespace {

constexpr int SamplesPerSegment = 24;

}  // namespace

Spline::Spline(std::vector<Vec2> points, bool straight) : _points(std::move(points)), _straight(straight) {
    _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
    // PointAt needs at least one point to return. A single one gives no samples and a length of 0.
    if (_points.empty()) _points.emplace_back(0, 0);

    Vec2 previous = _points.front();
    for (int sample = 1; sample <= (std::ssize(_points) - 1) * SamplesPerSegment; ++sample) {
        const Vec2 point = Evaluate(static_cast<float>(sample) / SamplesPerSegment);
        _distances.push_back(_distances.back() + Distance(std::exchange(previous, point), point));
    }
}

Vec2 Spline::PointAt(float t) const {
    const float distance = Clamp01(t) * Length();
    const auto next = std::ranges::upper_bound(_distances, distance);
    // Reached at the full length, and for a single point, which Evaluate could not handle as it
    // needs a segment.
    if (next == _distances.end()) return _points.back();
    const auto sample = static_cast<float>(next - _distances.begin() - 1);
    return Evaluate((sample + InverseLerp(next[-1], *next, distance)) / SamplesPerSegment);
}

Vec2 Spline::Evaluate(float position) const {
    const int last = static_cast<int>(_points.size()) - 1;
    // The last point belongs to the segment before it: with three points, position 2 gives segment
    // 1 and t = 1.
    const int segment = std::min(static_cast<int>(position), last - 1);
    const float t = position - static_cast<float>(segment);
    const Vec2 from = _points[segment];
    const Vec2 to = _points[segment + 1];
    if (_straight) return Lerp(from, to, t);

    // Catmull-Rom, with each end continued in a straight line.
    const Vec2 chord = to - from;
    const Vec2 leaving = segment > 0 ? (to - _points[segment - 1]) / 2.f : chord;
    const Vec2 arriving = segment + 1 < last ? (_points[segment + 2] - from) / 2.f : chord;
    // The correction to the straight chord vanishes at t = 0 and t = 1, so the curve meets both
    // points exactly.
    return from + chord * t + t * (1 - t) * ((1 - t) * (leaving - chord) - t * (arriving - chord));
}

}  // namespace Engine
