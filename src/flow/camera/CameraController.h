#pragma once

#include <vector>

#include "core/services/ComponentSingleton.h"

namespace Engine {
class Camera;
}

namespace Korvane {

class Ship;

/// The level's camera: it leans after the ship, shakes, and blurs and tints the battlefield behind a dialog.
class CameraController : public Component, public ComponentSingleton<CameraController> {
public:
    static constexpr int CreationOrder = -40;

    /// A range from -Offset to Offset.
    struct Limits {
        static void Describe(Fields<Limits>& fields);

        float Min() const { return -Offset; }
        float NormalizedPosition(float pos) const { return InverseLerp(Min(), Offset, pos); }
        float InverseNormalizedPosition(float pos) const { return Lerp(Min(), Offset, pos); }

        float Offset = 0;
    };

    struct AspectLimit {
        static void Describe(Fields<AspectLimit>& fields);

        float Aspect() const { return Share(Width, Height); }

        float Width = 9;
        float Height = 16;
        Limits Limit;
    };

    static void Describe(Fields<CameraController>& fields);

    /// The share of the gap closed in a second.
    float Speed = 1;
    /// The ship's range that maps onto the camera's.
    Limits TargterLimits;
    /// The camera's range by screen shape; the first serves any shape that is not listed.
    std::vector<AspectLimit> CameraLimits;
    float CameraEffectsDuration = 0.2f;
    Limits ActiveLimit;
    Ref<Ship> Target;

    void SetTarget(Ref<Ship> ship) { Target = ship; }
    Ref<Engine::Camera> Camera() const { return _camera; }

    void Shake() const;
    void ShowBlur();
    void HideBlur();
    /// Stays until the scene ends.
    void ShowColorTone();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OnShake(float magnitude, float duration);
    /// Calls `apply` each frame with how far the fade has got, from 0 to 1.
    Routine Fade(std::function<void(float)> apply) const;

    Ref<Engine::Camera> _camera;
    RoutineHandle _shake;
    RoutineHandle _blurFade;
    float _fullSpread = 0;
};

}  // namespace Korvane
