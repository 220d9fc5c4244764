#pragma once

#include <cmath>

#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

namespace Engine {

/// What came out of the speakers over a stretch of time.
struct Heard {
    /// The amplitude that a steady tone of that power would have.
    float Left = 0;
    float Right = 0;
    /// Of a pure tone on the left.
    float Frequency = 0;

    float Both() const { return std::hypot(Left, Right); }
};

/// Runs the game on the loopback sound device.
class SoundTest : public EngineTest {
protected:
    SoundTest() { Audio::OpenLoopback(); }

    /// Runs frames, mixing the sound of each.
    Heard Listen(float seconds) {
        double left = 0, right = 0, count = 0, cycles = 0;
        float previous = 0;
        for (long frame = std::lround(seconds / FrameTime); frame > 0; --frame) {
            RunFrames();
            const std::vector<float> samples = Audio::Listen(FrameTime);
            for (size_t i = 0; i < samples.size(); i += 2, ++count) {
                left += samples[i] * samples[i];
                right += samples[i + 1] * samples[i + 1];
                cycles += std::exchange(previous, samples[i]) < 0 && samples[i] >= 0;
            }
        }
        return {float(std::sqrt(2 * left / count)), float(std::sqrt(2 * right / count)), float(cycles / seconds)};
    }
};

}  // namespace Engine
