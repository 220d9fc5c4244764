/*
 * Bends a share of time along one of five curves, where Eased splits the enum value into family
 * and direction and mirrors EaseIn to get the other two directions.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace Engine {
namespace {

// After `Linear`, the eases come in families of three: in, out, and in and out.
enum class Family { Sine, Quad, Cubic, Expo, Back };

float EaseIn(Family family, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        // Shifted and scaled to run from 0 to 1, since 2^10 - 1 is 1023.
        case Family::Expo: return (std::exp2(10 * t) - 1) / 1023;
        case Family::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // Relies on the order of Ease: CubicOut is 8, so index 7 gives family 2, Cubic, and remainder
    // 1, out.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return EaseIn(family, t);
        case 1: return 1 - EaseIn(family, 1 - t);
        default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}

}  // namespace Engine
