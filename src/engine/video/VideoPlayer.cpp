/*
 * Runs a movie against the unscaled clock. Play notes the start time, puts a texture on the
 * surface's material and starts the sound. After each frame the picture moves on, until the clip's
 * length is reached and Stop is called.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/video/MovieTexture.h"

namespace Engine {

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("Clip", &VideoPlayer::Clip);
    fields.Add("Surface", &VideoPlayer::Surface);
    fields.Handler("Play", &VideoPlayer::Play);
    fields.Handler("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    Stop();
    _position = 0;
    if (Length() == 0) return;
    // Held apart from Clip, so that giving the player another clip does not disturb the movie
    // under way.
    _playing = Clip;
    _startedAt = Time::PreciseUnscaledNow();

    _picture = std::make_unique<MovieTexture>(Clip);
    if (const auto surface = Surface ? Surface : Object().Get<Renderer>())
        surface->OwnMaterial().Picture = _picture.get();

    if (Clip->Sound()) {
        _sound = Object().GetOrAdd<AudioSource>();
        _sound->Clip = Clip->Sound();
        _sound->Play();
    }
}

void VideoPlayer::Stop() {
    // The texture is kept, because the surface's material still holds a bare pointer to it.
    _playing = nullptr;
    if (_sound) std::exchange(_sound, nullptr)->Stop();
}

void VideoPlayer::OnAfterFrame() {
    if (!_playing) return;
    _position = std::min(static_cast<float>(Time::PreciseUnscaledNow() - _startedAt), _playing->Length());
    // The game's clock loses time in a slow frame and the sound does not, so the picture follows the sound.
    _picture->MoveTo(_sound && _sound->IsPlaying() ? _sound->HeardPosition() : _position);
    if (_position >= _playing->Length()) Stop();
}

}  // namespace Engine
