/*
 * Runs playbacks on the game's clock and matches them with voices when there is a device. In an
 * update, Advance first settles a playback's mix, position and stage without looking at the
 * device; Sound then makes, feeds or mutes its voice; and at the end the playbacks that IsOver
 * reports are erased. Erasing drops the mixer's owning pointer, after which the weak handles in
 * AudioSource expire.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"

namespace Engine {
namespace {

/// Effects beyond this many are not heard. Music always is.
constexpr int MostVoices = 64;
/// Copies of a clip that start together only add up to a louder one.
constexpr int MostCopiesAtOnce = 2;

constexpr float FadeSeconds = 0.1f;
constexpr float LongestDeviceLag = 1;

/// The share of its range at which a sound to one side comes from that speaker alone.
constexpr float FullPan = 0.4f;

VoiceMix MixOf(const Playback& playback) {
    const AudioSource& source = *playback.Source;
    VoiceMix mix{.Gain = std::max(source.Volume * playback.Volume, 0.f),
                 .Pitch = std::max(source.Pitch, 0.01f),
                 .Loop = source.Loop && !playback.IsOneShot};
    if (const float blend = std::min(source.SpatialBlend, 1.f); blend > 0) {
        const Vec2 offset = source.Object().Position() - AudioListener::EarPosition();
        // The floor keeps the divisions below from dividing by zero when MaxDistance is not above
        // MinDistance.
        const float range = std::max(source.MaxDistance - source.MinDistance, 0.001f);
        // With a blend of 1 and distances 1 and 50, a source 25.5 to the right is 24.5 / 49 of the
        // way out, so its gain is halved. Its pan is 25.5 / 19.6, clamped to 1: wholly right.
        mix.Gain *= 1 - blend * std::clamp((glm::length(offset) - source.MinDistance) / range, 0.f, 1.f);
        mix.Pan = blend * std::clamp(offset.x / (FullPan * range), -1.f, 1.f);
    }
    return mix;
}

void Advance(Playback& playback, float seconds) {
    if (playback.Stage != PlaybackStage::Playing) {
        playback.SecondsSinceEnd += seconds;
        return;
    }
    // MixOf and Length need both of these, so a playback that has lost either is cut first.
    if (!playback.Source || !playback.Clip) {
        playback.Stage = PlaybackStage::Cut;
        return;
    }

    playback.Mix = MixOf(playback);
    // The frame in which a sound starts had passed before it did.
    if (!playback.IsNew) playback.Position += seconds * playback.Mix.Pitch;

    const double length = playback.Clip->Length();
    if (playback.Position < length) return;
    // A damaged clip has length 0; it must finish here even when looping, as fmod by 0 gives no
    // number.
    if (playback.Mix.Loop && length > 0) {
        // Carries the overshoot into the next round: in a clip of 3 seconds, 3.2 becomes 0.2.
        playback.Position = std::fmod(playback.Position, length);
    } else {
        playback.Stage = PlaybackStage::Finished;
    }
}

bool IsOver(const Playback& playback) {
    if (playback.Stage == PlaybackStage::Playing) return false;
    const float grace = playback.Stage == PlaybackStage::Cut ? FadeSeconds : LongestDeviceLag;
    return !playback.Output || !playback.Output->IsSounding() || playback.SecondsSinceEnd > grace;
}

}  // namespace

std::shared_ptr<Playback> Mixer::Start(Playback playback) {
    return _playbacks.emplace_back(std::make_shared<Playback>(std::move(playback)));
}

void Mixer::Update(float seconds) {
    // Counted afresh because voices vanish with their playbacks. Sound adds those it makes during
    // this update.
    _voices = static_cast<int>(std::ranges::count_if(_playbacks, [](const auto& each) { return !!each->Output; }));
    for (const auto& playback : _playbacks) {
        Advance(*playback, seconds);
        if (_device) Sound(*playback);
    }
    // This waits for the whole loop to end, since DeservesVoice looks for other copies that are
    // new in the same update.
    for (const auto& playback : _playbacks) playback->IsNew = false;
    std::erase_if(_playbacks, [](const auto& playback) { return IsOver(*playback); });
}

void Mixer::Sound(Playback& playback) {
    if (playback.Stage == PlaybackStage::Cut) {
        if (playback.Output) playback.Output->Mute();
        return;
    }
    try {
        if (!playback.Output && DeservesVoice(playback)) {
            const AudioClip& clip = *playback.Clip;
            playback.Output =
                clip.IsStreamed()
                    ? std::make_unique<Voice>(std::make_unique<SoundDecoder>(clip.File(), SoundDecoder::Layout::Stereo),
                                              playback.Position)
                    : std::make_unique<Voice>(_device->Decoded(clip.File()), playback.Position);
            ++_voices;
        }
        // A Finished playback comes here too, with its last mix, because a stream has to be fed
        // until the device has caught up.
        if (playback.Output) playback.Output->Update(playback.Mix);
    } catch (const std::runtime_error& error) {
        if (playback.Clip) playback.Clip->MarkDamaged(error.what());
        playback.Stage = PlaybackStage::Cut;
    }
}

bool Mixer::DeservesVoice(const Playback& playback) const {
    if (playback.Stage != PlaybackStage::Playing) return false;
    if (playback.Clip->IsStreamed()) return true;
    // Streamed voices are let in above but still count: with two of them sounding, 62 places are
    // left for effects.
    if (_voices >= MostVoices) return false;
    // A loop can join in late; any other sound is heard from its start or not at all.
    if (playback.Mix.Loop) return true;
    const auto isCopy = [&](const auto& other) {
        return other->IsNew && other->Output && other->Clip == playback.Clip;
    };
    // Two copies get voices. A third that is new in the same update finds both and stays unheard
    // for good, though its playback runs on.
    return playback.IsNew && std::ranges::count_if(_playbacks, isCopy) < MostCopiesAtOnce;
}

}  // namespace Engine
