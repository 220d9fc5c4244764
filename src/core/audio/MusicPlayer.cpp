/*
 * Chooses, plays and fades the music on a single audio source. OnFrame drives it: it looks for a
 * near boss, then for a track that has ended or is about to end. New clips go through Play, which
 * starts them from silence. Fades run as a routine and share _mode with OnFrame, which keeps a
 * closing fade from being started anew in every frame.
 */
#include "core/audio/MusicPlayer.h"

#include "core/audio/LevelMusic.h"
#include "core/settings/UserSettings.h"
#include "core/utils/Constants.h"
#include "core/utils/EnumerableExtensions.h"
#include "core/utils/Utils.h"
#include "engine/scene/Scenes.h"
#include "ui/hud/BossHpBarView.h"

namespace Korvane {

void MusicPlayer::Describe(Fields<MusicPlayer>& fields) {
    fields.Add("FadeInDuration", &MusicPlayer::FadeInDuration);
    fields.Add("_tracksData", &MusicPlayer::_tracksData);
}

void MusicPlayer::OnCreate() {
    // A spare copy leaves here, before it subscribes to anything.
    if (!BecomeLastingInstance(SpareCopy::DestroysObject)) return;
    Object().SetPosition({0, 0});
    _musicSource = Object().Get<AudioSource>();
    Scenes::Loaded().AddListener(this, [this](const std::string& name, LoadMode) { OnSceneLoaded(name); });
    UserSettings::Instance().OnMusicVolumeChanged.AddListener(this, &MusicPlayer::OnVolumeChange);

    // Not at the start step: a boss in the scene that makes the player may announce itself before that.
    EventManager::Instance()->AddListener(EVENT_TYPE::BOSS_SPAWNED, this);
}

// The event type goes unchecked, since BOSS_SPAWNED is the only one that OnCreate subscribes to.
void MusicPlayer::OnEvent(EVENT_TYPE, Ref<Component>, const EventParam& param) { _boss = param.AsRef<Component>(); }

void MusicPlayer::OnSceneLoaded(const std::string& name) {
    const bool isMovie = name == Constants::VideoSceneName;
    // While disabled, the player does not take the stopped source for a finished track and start
    // music over the movie.
    SetEnabled(!isMovie);
    if (isMovie) {
        _musicSource->Stop();
    } else {
        FadeOutFromZero();
    }
}

void MusicPlayer::OnFrame() {
    if (!_isBossBattle && IsBossNear()) SetBossMusic();

    if (!_musicSource->IsPlaying()) {
        // With FadeInDuration at 2, a clip of 60 seconds starts its closing fade once its position
        // is past 58.
        OnTrackOver();
    } else if (_mode == FadeMode::Normal && _musicSource->Clip->Length() - _musicSource->Position() < FadeInDuration) {
        Fade(FadeMode::In);
    }
}

bool MusicPlayer::IsBossNear() const {
    return _boss && Length(_boss->Object().Position()) <= _tracksData->DistanceToPlayBossMusic();
}

void MusicPlayer::OnTrackOver() {
    // The flag flips at each end of a track: turned true, it repeats the music, and turned false,
    // it picks anew. In a boss battle even the repeat is a new pick from the boss list.
    _playedOnce = !_playedOnce;
    if (_playedOnce) {
        Restart();
    } else {
        PlayRandomTrack();
    }
}

void MusicPlayer::PlayRandomTrack() {
    if (Utils::IsGameScene()) {
        const auto own = World::FindComponent<LevelMusic>();
        // A LevelMusic with no tracks counts as none, and the common list is used.
        const auto& tracks = own && !own->Tracks.empty() ? own->Tracks : _tracksData->TracksGame();
        PlayOneOf(_isBossBattle ? _tracksData->TracksBattleBoss() : tracks);
    } else {
        _isBossBattle = false;
        PlayOneOf(Utils::IsMainMenu() ? _tracksData->TracksMainMenu() : _tracksData->TracksLobby());
    }
}

void MusicPlayer::PlayRandomTrackBoss() { PlayOneOf(_tracksData->TracksBattleBoss()); }

void MusicPlayer::SetBossMusic() {
    if (const auto bar = BossHpBarView::Instance()) bar->PlaySound();
    PlayRandomTrackBoss();
    _isBossBattle = true;
}

void MusicPlayer::PlayOneOf(const MusicTrackListData::Tracks& tracks) {
    // An empty list leaves the current music as it is.
    if (!tracks.empty()) Play(PickRandom(tracks));
}

void MusicPlayer::Play(Ref<AudioClip> clip) {
    FadeOutFromZero();
    _musicSource->Clip = clip;
    _musicSource->Play();
}

void MusicPlayer::Restart() {
    if (_isBossBattle) {
        PlayRandomTrackBoss();
    } else {
        Play(_musicSource->Clip);
    }
}

void MusicPlayer::Fade(FadeMode mode, Callback<> onFinish) {
    // A fade that is stopped here never reaches its end, so its onFinish is dropped with it.
    StopAllRoutines();
    _mode = mode;
    StartRoutine(RunFade(mode == FadeMode::Out, std::move(onFinish)));
}

void MusicPlayer::FadeOutFromZero() {
    _musicSource->Volume = 0;
    Fade(FadeMode::Out);
}

void MusicPlayer::FadeInOut() {
    Fade(FadeMode::In, {this, [this] { Fade(FadeMode::Out); }});
}

void MusicPlayer::SyncVolume() { OnVolumeChange(UserSettings::Instance().MusicVolume()); }

Routine MusicPlayer::RunFade(bool raise, Callback<> onFinish) {
    const float from = _musicSource->Volume;
    for (float time = 0;; time += Time::Delta()) {
        // The target is read again on each turn, so a changed setting moves the goal of a rising
        // fade. Rising from 0 to 0.8 in 2 seconds, the volume is 0.4 after 1 second. From 2
        // seconds on the factor is 1, which lands on the target and ends the loop.
        const float target = raise ? UserSettings::Instance().MusicVolume() : 0;
        if (raise ? _musicSource->Volume >= target : _musicSource->Volume <= target) break;
        _musicSource->Volume = std::lerp(from, target, time < FadeInDuration ? time / FadeInDuration : 1);
        co_await EndOfFrame();
    }
    // The mode must be reset before the callback: the one from FadeInOut starts a new fade, whose
    // mode would otherwise be overwritten with Normal.
    _mode = FadeMode::Normal;
    onFinish();
}

}  // namespace Korvane
