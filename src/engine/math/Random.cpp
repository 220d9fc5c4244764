/*
 * Draws integers, points and raw bits from one 64-bit state that Next advances, so the order of
 * calls decides the results.
 */
#include "engine/math/Random.h"

#include "engine/scene/State.h"

namespace Engine {

int RandomStream::Range(int min, int max) {
    // The difference of two ints can overflow an int. A reversed range counts down: 5 to 2 draws
    // 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

Vec2 RandomStream::InsideUnitCircle() {
    // Without the root, points would crowd towards the centre.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.f, 360.f));
}

std::uint64_t RandomStream::Next() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

RandomStream& Random::Stream() { return State<RandomStream>(); }

}  // namespace Engine
