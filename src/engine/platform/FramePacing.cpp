/*
 * Keeps a resting frame rate and the quiet time that must come before it, and answers from the
 * two.
 */
#include "engine/platform/FramePacing.h"

#include "engine/scene/State.h"

namespace Engine {

namespace {

struct Rest {
    int FramesPerSecond = 0;
    float AfterSeconds = 0;
};

}  // namespace

void FramePacing::AllowRest(int framesPerSecond, float afterSeconds) {
    State<Rest>() = {framesPerSecond, afterSeconds};
}

void FramePacing::ForbidRest() { State<Rest>() = {}; }

int FramePacing::MostFramesPerSecond(float quietSeconds) {
    const Rest& rest = State<Rest>();
    // After AllowRest(10, 5), 4.9 quiet seconds give 0 and 5 give 10.
    return rest.FramesPerSecond > 0 && quietSeconds >= rest.AfterSeconds ? rest.FramesPerSecond : 0;
}

}  // namespace Engine
