/*
 * Counts the enabled grabs in shared state, so that several may overlap, and records the frame of
 * the latest release, which keeps IsHeld true for the rest of that frame.
 */
#include "engine/widgets/input/KeyGrab.h"

#include "engine/scene/State.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

struct Grabs {
    int Count = 0;
    std::int64_t ReleasedInFrame = -1;
};

}  // namespace

bool KeyGrab::IsHeld() { return State<Grabs>().Count > 0 || State<Grabs>().ReleasedInFrame == Time::FrameCount(); }

void KeyGrab::OnEnable() { ++State<Grabs>().Count; }

void KeyGrab::OnDisable() {
    --State<Grabs>().Count;
    State<Grabs>().ReleasedInFrame = Time::FrameCount();
}

}  // namespace Engine
