#pragma once

#include "core/audio/MusicTrackListData.h"
#include "core/events/EventManager.h"
#include "engine/audio/AudioSource.h"

namespace Korvane {

/// Mind the sense: In goes into silence, and Out comes out of it.
enum class FadeMode { Normal, In, Out };

/// The game's music. It picks tracks by the kind of scene, plays each twice, fades at their ends and at scene changes,
/// and turns to boss music when a boss comes near.
class MusicPlayer : public Component, public TemplateSingleton<MusicPlayer>, public IListener {
public:
    static void Describe(Fields<MusicPlayer>& fields);

    /// A track for the active scene. A boss battle lasts until this runs in the main menu or a lobby.
    void PlayRandomTrack();
    void PlayRandomTrackBoss();
    void SetBossMusic();
    /// Starts the clip, rising from silence.
    void Play(Ref<AudioClip> clip);
    void Restart();

    /// Replaces any fade under way. Fades run on scaled time, so a pause holds them.
    void Fade(FadeMode mode, Callback<> onFinish = {});
    void FadeOutFromZero();
    void FadeInOut();

    void SyncVolume();
    void OnVolumeChange(float volume) { _musicSource->Volume = volume; }

    void OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) override;

    /// The length of every fade, in seconds.
    float FadeInDuration = 2;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnSceneLoaded(const std::string& name);

    void PlayOneOf(const MusicTrackListData::Tracks& tracks);
    bool IsBossNear() const;
    void OnTrackOver();
    Routine RunFade(bool raise, Callback<> onFinish);

    Ref<MusicTrackListData> _tracksData;
    Ref<AudioSource> _musicSource;
    Ref<Component> _boss;
    FadeMode _mode = FadeMode::Normal;
    bool _playedOnce = false;
    bool _isBossBattle = false;
};

}  // namespace Korvane
