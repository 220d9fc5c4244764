/*
 * Runs authored clips once a frame. OnEnable puts an animator in a shared list, AdvanceAll walks
 * that list, and Advance eases the named floats before it samples the clips that follow them.
 * Playbacks match clips by index, so OnEnable and PlaybackOf resize them to the clip count before
 * use.
 */
#include "engine/tween/Animator.h"

#include "engine/scene/State.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

using AllAnimators = std::vector<Ref<Animator>>;

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("Clips", &Animator::_clips);
    fields.Add("UnscaledTime", &Animator::_unscaledTime);
    fields.Add("Smoothing", &Animator::_smoothing);
    fields.Handler("Play", &Animator::Play);
    fields.Handler("Stop", &Animator::Stop);
}

void Animator::AdvanceAll() {
    AllAnimators& animators = State<AllAnimators>();
    std::erase(animators, nullptr);
    // By index, since an animation may activate further animators.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        // A copy, since the list may reallocate when another animator is enabled during Advance
        // and adds itself.
        const Ref<Animator> animator = animators[i];
        if (animator->IsActiveAndEnabled()) Guarded(animator, [&] { animator->Advance(); });
    }
}

void Animator::OnEnable() {
    if (!std::exchange(_listed, true)) State<AllAnimators>().emplace_back(this);
    _playbacks.resize(_clips.size());
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        if (_clips[i].AutoPlay) _playbacks[i] = {true};
    }
}

void Animator::Play(const std::string& clip) { PlaybackOf(clip) = {true}; }

void Animator::Stop(const std::string& clip) { PlaybackOf(clip).IsPlaying = false; }

bool Animator::IsPlaying(const std::string& clip) const {
    // Until the first enable or Play there are no playbacks, and even an unknown name gives false;
    // after that it throws.
    return !_playbacks.empty() && _playbacks[IndexOf(clip)].IsPlaying;
}

void Animator::SetTime(const std::string& clip, float time) {
    PlaybackOf(clip).Time = time;
    Clip(clip).Sample(time);
}

float Animator::Float(const std::string& name) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? 0 : found->second.Target;
}

std::size_t Animator::IndexOf(const std::string& clip) const {
    const auto found = std::ranges::find(_clips, clip, &AnimationClip::Name);
    if (found == _clips.end()) throw std::invalid_argument("there is no clip '" + clip + "'");
    return static_cast<std::size_t>(found - _clips.begin());
}

Animator::Playback& Animator::PlaybackOf(const std::string& clip) {
    _playbacks.resize(_clips.size());
    return _playbacks[IndexOf(clip)];
}

void Animator::Advance() {
    const float seconds = _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Follows elapsed time, not the number of frames: with a smoothing of 0.2, one step of 0.2 s
    // covers 1 - 1/e, about 0.63 of the gap, and two steps of 0.1 s cover the same.
    const float blend = _smoothing > 0 ? 1 - std::exp(-seconds / _smoothing) : 1;
    // A float that was just set for the first time has nothing shown yet, so it begins at its
    // target instead of sliding up from 0.
    for (auto& [name, value] : _floats) value.Shown = Lerp(value.Shown.value_or(value.Target), value.Target, blend);

    for (std::size_t i = 0; i < _clips.size(); ++i) {
        const AnimationClip& clip = _clips[i];
        if (!_playbacks[i].IsPlaying) continue;
        if (clip.Parameter.empty()) {
            AdvanceClip(clip, _playbacks[i], seconds * clip.Speed);
        } else if (const auto value = _floats.find(clip.Parameter); value != _floats.end() && value->second.Shown) {
            clip.Sample(*value->second.Shown);
        }
    }
}

void Animator::AdvanceClip(const AnimationClip& clip, Playback& playback, float seconds) {
    // Events fire after `from` and up to `to`, so a fresh clip counts from -1 to include those at
    // time 0.
    const float from = std::exchange(playback.IsFresh, false) ? -1 : playback.Time;
    const float to = playback.Time + seconds;
    const bool wraps = clip.Loop && clip.Length > 0 && to >= clip.Length;
    playback.Time = wraps ? Repeat(to, clip.Length) : std::min(to, clip.Length);
    playback.IsPlaying = clip.Loop || to < clip.Length;

    // Kept apart from the playback, whose time goes back to 0 if an event calls Play on this clip.
    const float shown = playback.Time;
    clip.Sample(shown);
    for (const AnimationEvent& event : clip.Events) {
        // A looping clip of 2 s that moves from 1.9 by 0.2 fires what lies in (1.9, 2.1], and,
        // having wrapped to 0.1, also what lies at or before 0.1.
        if ((event.Time > from && event.Time <= to) || (wraps && event.Time <= shown)) event.Call();
    }
}

}  // namespace Engine
