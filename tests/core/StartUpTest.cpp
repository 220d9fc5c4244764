/*
 * Checks how the game comes up: the stored records, language, volumes and ship data are loaded,
 * and the services appear once and last as long as they should. Tests write records, restart the
 * game and enter a scene that contains the Services template, which sets the loading off. Sound is
 * judged by measuring the samples that reach a loopback device, so the device must be open before
 * anything is listened to.
 */
#include "core/audio/MusicPlayer.h"
#include "core/audio/NetworkSoundPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/events/EventManager.h"
#include "core/records/SaveData.h"
#include "core/services/IAchievementManager.h"
#include "core/settings/UserSettings.h"
#include "core/timers/TimerManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Localization.h"
#include "flow/arena/ArenaProgress.h"
#include "flow/arena/ILeaderboard.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

class StartUpTest : public ServicesTest {
protected:
    /// The loudness of the next stretch of frames on the loopback device.
    float Listen(float seconds) {
        // Sums squares over all the samples; the result is their root mean square, which is zero
        // for silence.
        double power = 0;
        std::size_t count = 0;
        for (int frame = 0; frame < std::lround(seconds / FrameTime); ++frame) {
            RunFrames();
            for (const float sample : Audio::Listen(FrameTime)) power += sample * sample, ++count;
        }
        // With no samples at all the divisor is 1, so the result is 0 and not a division by zero.
        return static_cast<float>(std::sqrt(power / std::max<std::size_t>(count, 1)));
    }

    void EnterSceneWithServices(const std::string& name) {
        // The services sit one level down, inside Group, so they have to start up without being at
        // the root of the scene. The scene must be provided before it is loaded.
        Provide("Scenes/" + name, "children: [{name: Group, children: [{from: Services}]}]");
        LoadScene(name);
    }
};

TEST_F(StartUpTest, TheFirstSceneBringsBackAllThreeRecords) {
    EXPECT_FALSE(std::filesystem::exists(RecordFile("saves")));
    // Marking a level writes the campaign by itself; the settings and the arena need their own
    // Save.
    SaveData::Instance().MarkLevelPassed("Level 3");
    UserSettings::Instance().Language = Localizer::Lanuages::Chinese;
    UserSettings::Instance().SetMusicVolume(0.8f);
    UserSettings::Instance().Save();
    ArenaProgress arena;
    arena.TrySetBestScore(1200);
    arena.Save();

    Restart();
    EnterSceneWithServices("Level 5");
    EXPECT_TRUE(SaveData::Instance().IsLevelPassed("Level 3"));
    EXPECT_EQ(UserSettings::Instance().MusicVolume(), 0.8f);
    EXPECT_EQ(Localization::Language(), "Chinese");
    EXPECT_EQ(ArenaProgress::Load()->GetBestScore(), 1200);
    EXPECT_TRUE(Servicer().GetService<IAchievementManager>() && Servicer().GetService<ILeaderboard>());

    // This scene has no services of its own, so the managers must have been carried over from the
    // one before.
    EnterEmptyScene("main");
    EXPECT_TRUE(TimerManager::Instance() && EventManager::Instance());
}

TEST_F(StartUpTest, TheGameStartsFromItsIntroWithTheStoredRecordsAndItsMusicRising) {
    SaveData::Instance().MarkLevelPassed("Level 2");
    UserSettings::Instance().Language = Localizer::Lanuages::Russian;
    UserSettings::Instance().SetMusicVolume(0.6f);
    // The title's chime would drown the music's rise.
    UserSettings::Instance().SetSoundVolume(0);
    UserSettings::Instance().Save();

    Restart();
    Audio::OpenLoopback();
    LoadScene("intro");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "main"; }, 120));
    EXPECT_TRUE(SaveData::Instance().IsLevelPassed("Level 2"));
    EXPECT_EQ(Localization::Language(), "Russian");

    const Ref<AudioSource> music = MusicPlayer::Instance()->Object().Get<AudioSource>();
    const float rising = Listen(0.3f);
    // Caught while the music is still fading in; two seconds later it has reached the stored
    // volume exactly.
    EXPECT_LT(music->Volume, 0.6f);
    Listen(2);
    EXPECT_EQ(music->Volume, 0.6f);
    EXPECT_GT(rising, 0);
    EXPECT_GT(Listen(0.3f), 2 * rising);

    UserSettings::Instance().SetMusicVolume(0);
    UserSettings::Instance().SetSoundVolume(1);
    // Loudness with the music off, as the base for the comparison. The added 1e-3 matters when
    // this is 0, since three times 0 would let the faintest noise pass.
    const float quiet = Listen(0.3f);
    NetworkSoundPlayer::PlayAt("HitHull", {0, 0});
    EXPECT_GT(Listen(0.3f), 3 * quiet + 1e-3f) << "a sound of the battlefield";
}

TEST_F(StartUpTest, OnlyTheIntroStartsUpAgain) {
    const auto timers = TimerManager::Instance();
    for (auto [scene, startsAgain] : {std::pair{"main", false}, {"intro", true}}) {
        // Set in memory without saving. Entering the intro loads the stored record again, which
        // loses the flag and drops the arena service; entering main keeps both.
        SaveData::Instance().CampaignStarted = true;
        Servicer().ProvideService<ArenaProgress>(ArenaProgress::Load());
        EnterSceneWithServices(scene);
        EXPECT_NE(SaveData::Instance().CampaignStarted, startsAgain);
        EXPECT_EQ(Servicer().GetService<ArenaProgress>() == nullptr, startsAgain);
        // Each scene brings another set of services, yet the TimerManager from the start must
        // remain the single one.
        EXPECT_THAT(World::FindComponents<TimerManager>(), testing::ElementsAre(timers));
    }
}

TEST_F(StartUpTest, AFirstRunPicksItsLanguageAndKeepsIt) {
    for (auto [system, language] : {std::pair{"ru", "Russian"}, {"zh", "English"}}) {
        // Without a settings record the next intro counts as a first run and takes the system's
        // language; zh falls back to English. Relaunch then shows that the choice was stored.
        std::filesystem::remove(RecordFile("settings"));
        Application::SetSystemLanguage(system);
        EnterSceneWithServices("intro");
        Relaunch();
        EXPECT_EQ(Localization::Language(), language);
    }
}

TEST_F(StartUpTest, TheShipsAuthoredValuesReachTheTables) {
    Restart();
    Provide("Player Ship/Player Ship Default Data.data", "PlayerShipDefaultData: {_defaultHealth: 55.9}");
    EnterSceneWithServices("intro");
    EXPECT_EQ(GameSettings::ShipDefaultStats().Get(ShipIngameAttribute::Health), 55.9f);
    // The table keeps 55.9, while this lookup gives a whole number with the fraction cut off.
    EXPECT_EQ(GameSettings::GetDefaultAttributeValue(ShipIngameAttribute::Health), 55);
}

TEST_F(StartUpTest, AComponentIsAServiceForAsLongAsItLives) {
    Servicer().ProvideService<SoundPlayer>(SoundPlayer::Instance());
    EXPECT_EQ(&Service<SoundPlayer>(), SoundPlayer::Instance().Get());
    // A service is found by the type it was provided under, and not by a base class.
    EXPECT_FALSE(Servicer().GetService<Component>());
    EnterEmptyScene("main");
    // The scene change destroys the component. GetService then gives nothing, while Service
    // throws.
    EXPECT_FALSE(Servicer().GetService<SoundPlayer>());
    EXPECT_ANY_THROW(Service<SoundPlayer>());
}

TEST_F(StartUpTest, ASingletonWithoutATemplateSaysSo) {
    // No template goes by this name, so the error can be checked for naming the type that was
    // asked for.
    struct Radar : Component, TemplateSingleton<Radar> {};
    EXPECT_THAT([] { Radar::Instance(); },
                testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("Radar prefab not loaded")));
}

}  // namespace
}  // namespace Korvane
