#pragma once

#include "core/timers/TimeThreshold.h"
#include "engine/audio/AudioClip.h"

namespace Korvane {

/// A clip that may play at most once in `ttl` seconds of game time.
class SoundData {
public:
    SoundData() = default;
    SoundData(float ttl, Ref<AudioClip> clip) : Clip(clip), _ttl(ttl) {}

    static void Describe(Fields<SoundData>& fields) {
        fields.Add("Clip", &SoundData::Clip);
        fields.Add("TTL", &SoundData::_ttl);
    }

    float TTL() const { return _ttl; }
    /// Whether the clip may play now; if so, the wait begins anew.
    bool Validate() {
        _replay.Threshold = _ttl;
        return _replay.Activate();
    }

    Ref<AudioClip> Clip;

private:
    float _ttl = 0;
    TimeThreshold _replay;
};

}  // namespace Korvane
