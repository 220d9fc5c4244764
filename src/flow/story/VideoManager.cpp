/*
 * Takes one movie from its choice to the way out. OnStart settles which scene's movie is due, and
 * LoadMovie hands the player its clip and sets timers for the subtitles and for the end. From then
 * on the timers drive ShowSubtitle, HideSubtitles and ChangeScene, while a pause request can call
 * ChangeScene early. The scene name chosen at the start also decides where ChangeScene leads.
 */
#include "flow/story/VideoManager.h"

#include <fmt/format.h>

#include "core/records/SaveData.h"
#include "core/settings/GameSettings.h"
#include "core/settings/Localizer.h"
#include "core/storage/JsonDotNetConverter.h"
#include "core/timers/TimerManager.h"
#include "core/vesklib/CollectionUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/json/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/text/Typewriter.h"
#include "engine/widgets/tweeners/Tweeners.h"
#include "flow/game/GameManager.h"
#include "flow/level/SceneController.h"
#include "ui/dialogs/PauseRequester.h"

// Stores a colour as an object with the members r, g, b and a. A member missing on reading leaves
// its channel as it was: {"a": 0.5} read into opaque white gives half-transparent white.
template <>
struct Engine::JsonCodec<Engine::Color> {
    static void Read(const JsonReader& json, Color& color) {
        for (const auto& [name, channel] :
             {std::pair{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}}) {
            if (const auto member = json.Member(name)) *channel = member->Float();
        }
    }

    static void Write(JsonWriter json, Color color) {
        json.MakeObject();
        for (const auto& [name, channel] : {std::pair{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}}) {
            json.AddMember(name).Set(channel);
        }
    }
};

namespace Korvane {
namespace {

// Carries the request over the scene change, from ShowBeforeLevel to the OnStart of the manager in
// the video scene.
struct NextMovie {
    bool IsBeforeLevel = false;
};

}  // namespace

void VideoManager::MovieData::Describe(Fields<MovieData>& fields) {
    fields.Add("Id", &MovieData::Id);
    fields.Add("SceneName", &MovieData::SceneName);
    fields.Add("Video", &MovieData::Video);
    fields.Add("Subtitles", &MovieData::Subtitles);
}

void VideoManager::SubtitleData::DescribeJson(JsonFields<SubtitleData>& fields) {
    fields.Add("Index", &SubtitleData::Index);
    fields.Add("Start", &SubtitleData::Start);
    fields.Add("End", &SubtitleData::End);
    fields.Add("Color", &SubtitleData::Color);
}

void VideoManager::Describe(Fields<VideoManager>& fields) {
    fields.Add("Typer", &VideoManager::Typer);
    fields.Add("SubsLabel", &VideoManager::SubsLabel);
    fields.Add("TypeAudioSource", &VideoManager::TypeAudioSource);
    fields.Add("Movies", &VideoManager::Movies);
}

void VideoManager::ShowBeforeLevel() {
    State<NextMovie>().IsBeforeLevel = true;
    Scenes::Load(Constants::VideoSceneName);
}

void VideoManager::OnStart() {
    _player = Object().Get<VideoPlayer>();
    _audioSource = Object().Get<AudioSource>();
    _subsFadeTween = SubsLabel->Object().Get<AlphaTweener>();
    if (!Typer) Typer = World::FindComponent<Typewriter>();

    // Reading the flag also clears it, so one request counts for one movie and the next goes by
    // the last level played.
    const bool isBeforeLevel = std::exchange(State<NextMovie>().IsBeforeLevel, false);
    const std::string& lastLevel = SceneController::LastLevelPlayed();
    _sceneName = isBeforeLevel || lastLevel.empty() ? SceneNameForVideoBeforeLevel : lastLevel;

    // Needs the tween and the typer found above, because it begins by hiding the subtitles, and it
    // must set the clip before Play.
    LoadMovie();
    Typer->Finished.Set(this, [this] { TypeAudioSource->Stop(); });
    _player->Play();
    Object().Get<PauseRequester>()->OnRequestSignal.AddListener(this, &VideoManager::ChangeScene);
}

void VideoManager::LoadMovie() {
    HideSubtitles();
    const auto own = std::ranges::find(Movies, _sceneName, &MovieData::SceneName);
    // A scene with no entry, or with an entry that has no video, gets the first movie, so the list
    // must hold at least one.
    const MovieData& movie = own != Movies.end() && own->Video ? *own : Movies.at(0);
    _player->Clip = movie.Video;
    if (movie.Subtitles) ScheduleSubtitles(movie);
    // The length is that of the clip set above, so this has to come after it.
    TimerManager::CreateAndStart({this, &VideoManager::ChangeScene}, _player->Length());
}

void VideoManager::ScheduleSubtitles(const MovieData& movie) {
    for (const auto& subtitle : JsonDotNetConverter::To<std::vector<SubtitleData>>(movie.Subtitles->Text())) {
        // Movie 2 and subtitle 5 give the key "Subtitles25".
        const std::string key = fmt::format("Subtitles{}{}", movie.Id, subtitle.Index);
        TimerManager::CreateAndStart({this, [this, key, subtitle] { ShowSubtitle(key, subtitle.Color); }},
                                     subtitle.Start);
        // Hides whatever line is up at that moment. If one line runs from 1 to 4 and the next from
        // 3 to 6, the next is hidden at 4.
        TimerManager::CreateAndStart({this, &VideoManager::HideSubtitles}, subtitle.End);
    }
}

void VideoManager::ShowSubtitle(const std::string& key, Color color) {
    SubsLabel->Tint = color;
    SubsLabel->SetText(Localizer::Get(key));
    Typer->Restart();
    // The line before may still be fading, and would take this one with it.
    _subsFadeTween->SetEnabled(false);
    _subsFadeTween->ResetToBeginning();
    TypeAudioSource->Play();
}

void VideoManager::HideSubtitles() {
    _subsFadeTween->PlayForward();
    Typer->SetEnabled(false);
    TypeAudioSource->Stop();
}

bool VideoManager::LeadsIntoLevel() const {
    // A level's own movie leads into it only while the settings list it as shown before levels and
    // the level is not yet passed. After that the same movie ends in the lobby.
    return _sceneName == SceneNameForVideoBeforeLevel ||
           (CollectionUtils::ContainsValue(GameSettings::ShowVideoBeforeLevels, _sceneName) &&
            !SaveData::Instance().IsLevelPassed(_sceneName));
}

void VideoManager::ChangeScene() {
    // The end timer and a pause request may both come here; the first one wins.
    if (std::exchange(_isLeaving, true)) return;
    // On an early exit subtitle timers are still waiting, and one could start the typing sound
    // again after it is stopped below.
    TimerManager::DisposeAll();
    TypeAudioSource->Stop();
    _player->Stop();
    _audioSource->Stop();
    if (LeadsIntoLevel()) {
        GameManager::Instance()->Play();
    } else {
        GameManager::Instance()->ServerReturnToLobby();
    }
}

}  // namespace Korvane
