/*
 * Plays music and sounds through the game's players and judges them by what Listen hears, by the
 * volume of the source and by the list of playing clips. The constructor supplies a track list
 * with a single track for each kind of scene, so the random choice has a known result.
 * EnterWithMusic changes the scene and asks for a track, while EnterEmptyScene alone shows what
 * the music does without being asked. Times are added up within a test, so a changed wait shifts
 * the checks after it.
 */
#include "core/audio/MusicPlayer.h"
#include "core/audio/NetworkSoundPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/settings/UserSettings.h"
#include "support/ServicesTest.h"
#include "support/SoundTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameAudioTest : public WithServices<SoundTest> {
protected:
    GameAudioTest() {
        Provide("Settings/MusicTracks.data", R"(
MusicTrackListData: {_tracksMainMenu: Music/Menu, _tracksLobby: Music/Lobby, _tracksGame: Music/Belt,
                     _tracksBattleBoss: Music/Boss1})");
    }

    void EnterWithMusic(const std::string& scene) {
        EnterEmptyScene(scene);
        MusicPlayer::Instance()->PlayRandomTrack();
    }

    static Ref<AudioSource> Music() { return MusicPlayer::Instance()->Object().Get<AudioSource>(); }
};

TEST_F(GameAudioTest, MusicRisesFromSilenceAndFollowsItsSetting) {
    EnterWithMusic("Level 2");
    // The position is set to 30 here and again below, so that both measurements hear the same
    // passage and differ only in volume.
    Music()->SetPosition(30);
    const float rising = Listen(0.3f).Both();
    Listen(0.7f);
    // One second has been heard and the volume is half of 0.35, so the rise takes two seconds; at
    // 2.1 it must be complete.
    EXPECT_NEAR(Music()->Volume, 0.175f, 0.01f);
    Listen(1.1f);
    EXPECT_EQ(Music()->Volume, 0.35f);
    Music()->SetPosition(30);
    EXPECT_GT(rising, 0);
    EXPECT_GT(Listen(0.3f).Both(), 5 * rising);

    UserSettings::Instance().SetMusicVolume(0);
    // A short stretch passes unmeasured, so that the change of volume has taken hold before
    // silence is expected.
    Listen(0.1f);
    EXPECT_LT(Listen(0.2f).Both(), 1e-4f);
}

TEST_F(GameAudioTest, ATrackFadesAtItsEndAndPlaysTwice) {
    EnterWithMusic("main");
    EnterEmptyScene("lobby");
    // The menu track was started in "main" and plays a second time although the scene is now the
    // lobby; only after that does the lobby's own track follow.
    for (const char* next : {"Music/Menu", "Music/Lobby"}) {
        RunSeconds(2.5f);
        // The wait above lets the rise finish. From 2.1 seconds before the end, 1.1 seconds of
        // play leave 1.0, the middle of a fade of two seconds, hence half of 0.35. Another 1.2
        // seconds lead 0.2 into the next play.
        Music()->SetPosition(Music()->Clip->Length() - 2.1f);
        RunSeconds(1.1f);
        EXPECT_NEAR(Music()->Volume, 0.175f, 0.02f);
        RunSeconds(1.2f);
        EXPECT_THAT(Audio::PlayingClips(), ElementsAre(next));
        EXPECT_LT(Music()->Position(), 1);
    }
}

TEST_F(GameAudioTest, BossMusicStartsWhenTheBossIsNearAndLastsUntilALobby) {
    EnterWithMusic("Level 3");
    RunFrames();
    const auto boss = SceneObject::Create("Boss")->Add<Component>();
    EventManager::Instance()->PostNotification(EVENT_TYPE::BOSS_SPAWNED, boss, boss);
    // The news that a boss has spawned isn't enough: at (20, 25) the level's track goes on, and
    // only at (18, 24) does the boss track take over.
    for (auto [position, track] : {std::pair{Vec2{20, 25}, "Music/Belt"}, {{18, 24}, "Music/Boss1"}}) {
        boss->Object().SetPosition(position);
        RunFrames();
        EXPECT_THAT(Audio::PlayingClips(), ElementsAre(track));
    }
    // The order matters, as each scene inherits the music of the one before: Level 4 keeps the
    // boss track, the hangar ends it, and the arena can then choose its own.
    for (auto [scene, track] : {std::pair{"Level 4", "Boss1"}, {"ArenaHangar", "Lobby"}, {"Arena", "Belt"}}) {
        EnterWithMusic(scene);
        EXPECT_EQ(Music()->Clip->Name(), track);
    }
}

TEST_F(GameAudioTest, AMovieSilencesTheMusicUntilTheNextScene) {
    EnterWithMusic("lobby");
    EnterEmptyScene("Video");
    RunSeconds(1);
    EXPECT_THAT(Audio::PlayingClips(), IsEmpty());
    // No track is asked for here, so what plays is the lobby track from before the movie.
    EnterEmptyScene("Level 1");
    EXPECT_THAT(Audio::PlayingClips(), ElementsAre("Music/Lobby"));
}

TEST_F(GameAudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    const auto clip = Assets::Load<AudioClip>("Sounds/HitHull");
    // Taken before the first sound, to show at the end that no helper object stays in the world.
    const int objects = World::ObjectCount();
    const auto hear = [&](Vec2 position) {
        NetworkSoundPlayer::PlayAt(clip, position);
        return Listen(1);
    };
    const Heard left = hear({-10, 0});
    EXPECT_GT(left.Left, 1.2f * left.Right);
    // Four times the distance gives a quarter of the loudness, 10 / 40 = 0.25, and by 55 nothing
    // is left to hear.
    EXPECT_NEAR(hear({0, 40}).Both() / hear({0, 10}).Both(), 0.25f, 0.03f);
    EXPECT_LT(hear({0, 55}).Both(), 1e-4f);
    EXPECT_EQ(World::ObjectCount(), objects);
}

TEST_F(GameAudioTest, ASoundPlayedByNameRestsBetweenPlays) {
    // The second "HitHull" of a round comes too early and the unknown name plays nothing, so one
    // clip sounds. After 1 second the name is still resting; 0.6 later, 1.6 after the play, it is
    // free again. The refused calls in between must not restart the rest.
    for (auto [wait, plays] : {std::pair{1.6f, 1u}, {1.f, 0u}, {0.6f, 1u}}) {
        RunSeconds(wait);
        for (const char* name : {"HitHull", "HitHull", "NoSuchSound"}) NetworkSoundPlayer::PlayAt(name, {0, 0});
        EXPECT_EQ(Audio::PlayingClips().size(), plays);
    }
}

TEST_F(GameAudioTest, TheGreetingPlaysOnceInAGame) {
    // The second visit to the same scene creates the same component again, and it must stay
    // silent.
    for (unsigned plays : {1, 0}) {
        EnterEmptyScene("main");
        Spawn("PlaySoundOnStartAplication: {_audioClip: Sounds/UiOpen}");
        RunSeconds(0.2f);
        EXPECT_EQ(Audio::PlayingClips().size(), plays);
    }
}

TEST_F(GameAudioTest, AdaptersScaleTheAuthoredVolumeByTheirOwnSetting) {
    std::vector<Ref<AudioSource>> sources;
    for (const std::string adapter : {"SoundVolumeAdapter", "SoundMainGunVolumeAdapter", "MusicVolumeAdapter"}) {
        sources.push_back(Spawn("{AudioSource: {Volume: 0.5}, " + adapter + ": {}}")->Get<AudioSource>());
    }
    EXPECT_EQ(sources[0]->Volume, 0.25f);
    UserSettings::Instance().SetSoundVolume(0.8f);
    UserSettings::Instance().SetSoundMainWeaponVolume(0.2f);
    UserSettings::Instance().SetMusicVolume(1);
    // The authored 0.5 is multiplied by the setting: 0.8 gives 0.4 and 0.2 gives 0.1. Music has a
    // further factor of 0.35, so even a setting of 1 gives 0.175.
    EXPECT_THAT((std::array{sources[0]->Volume, sources[1]->Volume, sources[2]->Volume}),
                ElementsAre(0.4f, 0.1f, 0.175f));
}

}  // namespace
}  // namespace Korvane
