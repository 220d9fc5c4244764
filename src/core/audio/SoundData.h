#pragma once

#include "core/timers/TimeThreshold.h"
#include "engine/audio/AudioClip.h"

namespace Korvane {

/// A clip that may play at most once in `ttl` seconds of game time.
class SoundData {
public:
    SoundData(float ttl, Ref<AudioClip> clip) : Clip(clip), _replay(ttl) {}

    float TTL() const { return _replay.Threshold; }
    /// Whether the clip may play now; if so, the wait begins anew.
    bool Validate() { return _replay.Activate(); }

    Ref<AudioClip> Clip;

private:
    TimeThreshold _replay;
};

}  // namespace Korvane
