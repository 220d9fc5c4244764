/*
 * Runs a shake as a routine that moves the object around its starting place and puts it back at
 * the end.
 */
#include "flow/camera/Shake.h"

namespace Korvane {

Routine ShakePosition(Ref<SceneObject> object, float magnitude, float duration, ShakeClock clock) {
    const Vec2 amplitude = magnitude * Random::InsideUnitCircle();
    const Vec2 rest = object->LocalPosition();
    for (float left = duration; left > 0;) {
        const float step = clock == ShakeClock::Scaled ? Time::Delta() : Time::UnscaledDelta();
        // While its clock stands still, so does the object.
        if (step > 0) {
            const Vec2 jolt{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
            // Half-way through, an amplitude of (0.3, 0.4) and a jolt of (1, -1) move the object
            // by (0.15, -0.2).
            object->SetLocalPosition(rest + amplitude * jolt * (left / duration));
        }
        left -= step;
        co_await NextFrame();
    }
    object->SetLocalPosition(rest);
}

}  // namespace Korvane
