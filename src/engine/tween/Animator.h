#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tween/AnimationClip.h"

namespace Engine {

/// Plays authored clips, any number at once. A clip follows either time or one of the animator's named floats.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    /// The frame loop's call.
    static void AdvanceAll();

    /// From its beginning.
    void Play(const std::string& clip);
    void Stop(const std::string& clip);
    bool IsPlaying(const std::string& clip) const;

    /// Throws for a name that is no clip's.
    AnimationClip& Clip(const std::string& name) { return _clips[IndexOf(name)]; }
    /// Moves a clip to that time and shows it, without its events.
    void SetTime(const std::string& clip, float time);

    void SetFloat(const std::string& name, float value) { _floats[name].Target = value; }
    float Float(const std::string& name) const;

private:
    struct Playback {
        bool IsPlaying = false;
        float Time = 0;
        /// Whether the events at time 0 are still to come.
        bool IsFresh = true;
    };

    struct Parameter {
        float Target = 0;
        std::optional<float> Shown;
    };

    void OnEnable() override;

    std::size_t IndexOf(const std::string& clip) const;
    Playback& PlaybackOf(const std::string& clip);
    void Advance();
    void AdvanceClip(const AnimationClip& clip, Playback& playback, float seconds);

    std::vector<AnimationClip> _clips;
    bool _unscaledTime = false;
    /// The seconds in which a float covers about two thirds of a change.
    float _smoothing = 0;
    std::vector<Playback> _playbacks;
    std::map<std::string, Parameter> _floats;
    bool _listed = false;
};

}  // namespace Engine
