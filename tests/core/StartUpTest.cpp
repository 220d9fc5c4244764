#include "core/audio/SoundPlayer.h"
#include "core/events/EventManager.h"
#include "core/records/SaveData.h"
#include "core/services/IAchievementManager.h"
#include "core/settings/UserSettings.h"
#include "core/timers/TimerManager.h"
#include "engine/widgets/text/Localization.h"
#include "flow/arena/ArenaProgress.h"
#include "flow/arena/ILeaderboard.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

class StartUpTest : public ServicesTest {
protected:
    void EnterSceneWithServices(const std::string& name) {
        Provide("Scenes/" + name, "children: [{name: Group, children: [{from: Services}]}]");
        LoadScene(name);
    }
};

TEST_F(StartUpTest, TheFirstSceneBringsBackAllThreeRecords) {
    EXPECT_FALSE(std::filesystem::exists(RecordFile("saves")));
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

    EnterEmptyScene("main");
    EXPECT_TRUE(TimerManager::Instance() && EventManager::Instance());
}

TEST_F(StartUpTest, OnlyTheIntroStartsUpAgain) {
    const auto timers = TimerManager::Instance();
    for (auto [scene, startsAgain] : {std::pair{"main", false}, {"intro", true}}) {
        SaveData::Instance().CampaignStarted = true;
        Servicer().ProvideService<ArenaProgress>(ArenaProgress::Load());
        EnterSceneWithServices(scene);
        EXPECT_NE(SaveData::Instance().CampaignStarted, startsAgain);
        EXPECT_EQ(Servicer().GetService<ArenaProgress>() == nullptr, startsAgain);
        EXPECT_THAT(World::FindComponents<TimerManager>(), testing::ElementsAre(timers));
    }
}

TEST_F(StartUpTest, AFirstRunPicksItsLanguageAndKeepsIt) {
    for (auto [system, language] : {std::pair{"ru", "Russian"}, {"zh", "English"}}) {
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
    EXPECT_EQ(GameSettings::GetDefaultAttributeValue(ShipIngameAttribute::Health), 55);
}

TEST_F(StartUpTest, AComponentIsAServiceForAsLongAsItLives) {
    Servicer().ProvideService<SoundPlayer>(SoundPlayer::Instance());
    EXPECT_EQ(&Service<SoundPlayer>(), SoundPlayer::Instance().Get());
    EXPECT_FALSE(Servicer().GetService<Component>());
    EnterEmptyScene("main");
    EXPECT_FALSE(Servicer().GetService<SoundPlayer>());
    EXPECT_ANY_THROW(Service<SoundPlayer>());
}

TEST_F(StartUpTest, ASingletonWithoutATemplateSaysSo) {
    struct Radar : Component, TemplateSingleton<Radar> {};
    EXPECT_THAT([] { Radar::Instance(); },
                testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("Radar prefab not loaded")));
}

}  // namespace
}  // namespace Korvane
