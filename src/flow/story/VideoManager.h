#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/utils/Constants.h"

namespace Engine {
class AlphaTweener;
class AudioSource;
class Label;
class Typewriter;
class VideoClip;
class VideoPlayer;
template <class T>
class JsonFields;
}  // namespace Engine

namespace Korvane {

/// Plays a story movie with typed subtitles, then goes on into a level or back to the lobby.
class VideoManager : public Component {
public:
    /// What the movie that comes before a level is filed under.
    static constexpr const char* SceneNameForVideoBeforeLevel = Constants::TutorialSceneName;

    struct MovieData {
        static void Describe(Fields<MovieData>& fields);

        /// Its number in the subtitles' keys.
        int Id = 0;
        std::string SceneName;
        Ref<VideoClip> Video;
        Ref<TextAsset> Subtitles;
    };

    struct SubtitleData {
        static void DescribeJson(JsonFields<SubtitleData>& fields);

        int Index = 0;
        /// Seconds from the movie's start.
        float Start = 0;
        float End = 0;
        Engine::Color Color{1, 1, 1, 1};
    };

    static void Describe(Fields<VideoManager>& fields);

    /// Opens the movie that leads into the chosen level, whatever was played before it.
    static void ShowBeforeLevel();

    Ref<Typewriter> Typer;
    Ref<Label> SubsLabel;
    Ref<AudioSource> TypeAudioSource;
    std::vector<MovieData> Movies;

private:
    void OnStart() override;

    void LoadMovie();
    void ScheduleSubtitles(const MovieData& movie);
    void ShowSubtitle(const std::string& key, Color color);
    void HideSubtitles();
    bool LeadsIntoLevel() const;
    void ChangeScene();

    Ref<VideoPlayer> _player;
    Ref<AudioSource> _audioSource;
    Ref<AlphaTweener> _subsFadeTween;
    /// The level whose movie plays.
    std::string _sceneName;
    bool _isLeaving = false;
};

}  // namespace Korvane
