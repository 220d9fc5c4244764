#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoClip.h"

namespace Engine {

class MovieTexture;

/// Plays a movie, in unscaled time, as the texture of a renderer's material. Its sound comes from the AudioSource of
/// the same object, which is added if there is none. Pictures are decoded only when they are drawn.
class VideoPlayer : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    VideoPlayer();
    ~VideoPlayer() override;

    /// What the next Play plays.
    Ref<VideoClip> Clip;
    /// Where the movie shows: by default, the renderer of the same object.
    Ref<Renderer> Surface;

    /// Seconds; 0 without a playable clip.
    float Length() const { return Clip ? Clip->Length() : 0; }

    /// Plays Clip from its beginning.
    void Play();
    /// The last picture stays on the surface, as it does at the movie's end.
    void Stop();

    bool IsPlaying() const { return static_cast<bool>(_playing); }
    /// Seconds into the movie.
    float Position() const { return _position; }

private:
    void OnAfterFrame() override;
    void OnDisable() override { Stop(); }

    Ref<VideoClip> _playing;
    Ref<AudioSource> _sound;
    std::unique_ptr<MovieTexture> _picture;
    double _startedAt = 0;
    float _position = 0;
};

}  // namespace Engine
