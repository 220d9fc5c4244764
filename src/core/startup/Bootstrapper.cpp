#include "core/startup/Bootstrapper.h"

#include <algorithm>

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

/// The limits that a window can keep to; the options offer 30 to 240.
constexpr int FewestFramesPerSecond = 10;
constexpr int MostFramesPerSecond = 1000;

/// A start leaves the frame rate to the platform: in step with the display, whatever was chosen last time, so the
/// vertical sync shows as on from the first start. The stored limit is kept for when the player turns the sync off,
/// and is in force from then until the game ends. Only a start does this, not each scene that comes after it: were
/// every scene to give the pace back to the display, the options would show a limit that is no longer kept.
void KeepPaceWithTheDisplay() {
    UserSettings& settings = UserSettings::Instance();
    settings.UseVSync = true;
    Screen::SetVSync(true);
    const int limit = std::clamp(settings.MaxFramerate, FewestFramesPerSecond, MostFramesPerSecond);
    if (limit != settings.MaxFramerate) {
        Log::Warning("The settings ask for a limit of {} frames a second, which no window can keep to; the options "
                     "offer {} in its place",
                     settings.MaxFramerate, limit);
        settings.MaxFramerate = limit;
    }
    Screen::SetFrameRateCap(limit);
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
