#pragma once

#include <cstdint>

namespace Engine {

/// The game's clocks, in seconds. They stand still during a frame; scaled ones run at `Scale()` times real speed.
class Time {
public:
    /// The length of a physics step, in scaled time.
    static constexpr float FixedDelta = 0.02f;

    /// The scaled length of this frame; inside a physics step, of that step.
    static float Delta() { return _clock.InPhysicsStep ? FixedDelta : _clock.Delta; }
    static float UnscaledDelta() { return _clock.UnscaledDelta; }

    static float Now() { return static_cast<float>(PreciseNow()); }
    static float UnscaledNow() { return static_cast<float>(_clock.UnscaledNow); }
    static double PreciseNow() { return _clock.InPhysicsStep ? _clock.PhysicsNow : _clock.Now; }
    static double PreciseUnscaledNow() { return _clock.UnscaledNow; }
    static std::int64_t FrameCount() { return _clock.Frame; }

    static float Scale() { return _clock.Scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { _clock.Scale = scale > 0 ? scale : 0; }

    static bool InPhysicsStep() { return _clock.InPhysicsStep; }
    /// How far this frame lies beyond the last physics step, as a share of a step.
    static float PhysicsBlend() { return static_cast<float>(_clock.Now - _clock.PhysicsNow) / FixedDelta; }

private:
    friend class Runtime;

    struct Clock {
        double Now = 0;
        double UnscaledNow = 0;
        double PhysicsNow = 0;
        std::int64_t Frame = 0;
        float Delta = 0;
        float UnscaledDelta = 0;
        float Scale = 1;
        bool InPhysicsStep = false;
    };

    static void Reset() { _clock = {}; }
    static void BeginFrame(float realSeconds);

    /// Moves into the next physics step that is due, or back to the frame when none is.
    static bool NextPhysicsStep();

    static Clock _clock;
};

}  // namespace Engine
