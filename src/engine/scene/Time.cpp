#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {
namespace {

// After a stall the game carries on where it was instead of leaping ahead.
constexpr float LongestFrame = 0.1f;

}  // namespace

Time::Clock Time::_clock;

void Time::BeginFrame(float realSeconds) {
    _clock.UnscaledDelta = std::clamp(realSeconds, 0.f, LongestFrame);
    _clock.Delta = _clock.UnscaledDelta * _clock.Scale;
    _clock.UnscaledNow += _clock.UnscaledDelta;
    _clock.Now += _clock.Delta;
    ++_clock.Frame;
}

bool Time::NextPhysicsStep() {
    _clock.InPhysicsStep = _clock.PhysicsNow + FixedDelta <= _clock.Now + 1e-7;
    if (_clock.InPhysicsStep) _clock.PhysicsNow += FixedDelta;
    return _clock.InPhysicsStep;
}

}  // namespace Engine
