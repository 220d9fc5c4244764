/*
 * Turns calls on the component into playbacks that the current Mixer owns and moves along. The
 * source holds weak handles to them: _main for what Play or SetPosition started, _oneShots for the
 * rest. Stopping merely sets the stage to Cut and leaves the fade and the removal to the mixer's
 * next updates.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/content/Fields.h"

namespace Engine {
namespace {

// A handle can still lock after its sound has ended, because the mixer keeps a Finished or Cut
// playback until the device is done with it.
std::shared_ptr<Playback> IfPlaying(const std::weak_ptr<Playback>& handle) {
    auto playback = handle.lock();
    return playback && playback->Stage == PlaybackStage::Playing ? playback : nullptr;
}

void Cut(const std::weak_ptr<Playback>& handle) {
    if (auto playback = IfPlaying(handle)) playback->Stage = PlaybackStage::Cut;
}

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("Clip", &AudioSource::Clip);
    fields.Add("PlayOnEnable", &AudioSource::PlayOnEnable);
    fields.Add("Loop", &AudioSource::Loop);
    fields.Add("Volume", &AudioSource::Volume);
    fields.Add("Pitch", &AudioSource::Pitch);
    fields.Add("SpatialBlend", &AudioSource::SpatialBlend);
    fields.Add("MinDistance", &AudioSource::MinDistance);
    fields.Add("MaxDistance", &AudioSource::MaxDistance);
    fields.Handler("Play", &AudioSource::Play);
    fields.Handler("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::Play() {
    // Cutting before the checks means that Play with a null Clip still ends the previous sound.
    Cut(_main);
    if (Clip && IsEnabled() && Object().IsActiveInHierarchy())
        _main = Mixer::Current().Start({.Source = this, .Clip = Clip});
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    // Nothing else shortens this list, so expired handles are cleared before the early return.
    std::erase_if(_oneShots, [](const auto& oneShot) { return oneShot.expired(); });
    if (!clip || !IsEnabled() || !Object().IsActiveInHierarchy()) return;
    _oneShots.push_back(
        Mixer::Current().Start({.Source = this, .Clip = clip, .IsOneShot = true, .Volume = volumeScale}));
}

void AudioSource::Stop() {
    Cut(_main);
    std::ranges::for_each(_oneShots, Cut);
}

bool AudioSource::IsPlaying() const {
    return IfPlaying(_main) || std::ranges::any_of(_oneShots, [](const auto& shot) { return !!IfPlaying(shot); });
}

float AudioSource::Position() const {
    const auto playback = IfPlaying(_main);
    return playback ? static_cast<float>(playback->Position) : 0.f;
}

void AudioSource::SetPosition(float seconds) {
    const auto playback = IfPlaying(_main);
    if (!playback) return;
    // A voice takes its position when it is made, so moving means cutting this playback and
    // starting another. The clip comes from the old playback, since Clip may have been changed
    // meanwhile.
    Cut(_main);
    _main = Mixer::Current().Start(
        {.Source = this, .Clip = playback->Clip, .Position = std::clamp(seconds, 0.f, playback->Clip->Length())});
}

float AudioSource::HeardPosition() const {
    const auto playback = IfPlaying(_main);
    const bool heard = playback && playback->Output && playback->Output->IsSounding();
    return heard ? static_cast<float>(playback->Output->Position()) : Position();
}

}  // namespace Engine
