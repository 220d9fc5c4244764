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

/// A start leaves the frame rate to the platform: in step with the display, whatever was chosen last time. The
/// options show it so, and keep the stored limit for when the player turns the sync off.
void KeepPaceWithTheDisplay() {
    UserSettings& settings = UserSettings::Instance();
    settings.UseVSync = true;
    Screen::SetVSync(true);
    Screen::SetFrameRateCap(settings.MaxFramerate);
}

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
    KeepPaceWithTheDisplay();
}

}  // namespace

void Bootstrapper::OnCreate() {
    SetEnabled(false);
    GameSettings::Init();
    if (Utils::IsIntro() || !State<StartUp>().Initialized) BringUpServices();
    State<StartUp>().Initialized = true;
}

}  // namespace Korvane
