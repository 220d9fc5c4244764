#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

struct Playback;

/// Plays clips from its object's place, in unscaled time. Disabling or destroying it ends them.
/// It behaves the same with and without a sound device.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// What the next Play plays.
    Ref<AudioClip> Clip;
    bool PlayOnEnable = false;
    bool Loop = false;
    float Volume = 1;
    /// A factor on speed and pitch.
    float Pitch = 1;

    /// 0 sounds the same from everywhere. 1 comes from the object's side, and fades linearly from full volume at
    /// MinDistance from the listener to silence at MaxDistance.
    float SpatialBlend = 0;
    float MinDistance = 1;
    float MaxDistance = 50;

    /// Plays Clip from its beginning, in place of what Play last started.
    void Play();
    /// Plays a clip once, over whatever is playing. A null clip plays nothing.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();

    /// Whether any of its sounds is still going.
    bool IsPlaying() const;
    /// Seconds into the clip that Play started; 0 once that has ended.
    float Position() const;
    void SetPosition(float seconds);
    /// Like Position, but as far as the sound device has got. For keeping pictures in step; never for game rules.
    float HeardPosition() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::weak_ptr<Playback> _main;
    std::vector<std::weak_ptr<Playback>> _oneShots;
};

}  // namespace Engine
