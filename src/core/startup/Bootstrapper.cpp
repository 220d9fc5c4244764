#include "core/startup/Bootstrapper.h"

#include "core/records/SaveData.h"
#include "core/services/DummyAchievementManager.h"
#include "core/settings/UserSettings.h"
#include "core/storage/ProvideSerializerCommand.h"
#include "core/utils/Utils.h"
#include "engine/platform/Screen.h"
#include "flow/arena/LocalLeaderboard.h"

namespace Korvane {
namespace {

struct StartUp {
    bool Initialized = false;
};

/// In this order: the records need the storage service, and the language needs the settings.
void BringUpServices() {
    Servicer().ResetAll();
    Tools::Serialization::ProvideSerializerCommand().Execute();
    Core::Achievements::ProvideAchievementsManagerCommand().Execute();
    ProvideLeaderboardCommand().Execute();
    UserSettings::Reload();
    Screen::SetFullScreen(UserSettings::Instance().FullscreenMode);
    Localizer::Initialize();
    SaveData::Reload();
}

}  // namespace

void Bootstrapper::OnCreate() {
    SetEnabled(false);
    GameSettings::Init();
    if (Utils::IsIntro() || !State<StartUp>().Initialized) BringUpServices();
    State<StartUp>().Initialized = true;
}

}  // namespace Korvane
