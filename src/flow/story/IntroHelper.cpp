#include "flow/story/IntroHelper.h"

#include "core/utils/Constants.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/video/VideoPlayer.h"
#include "ui/loading/LoadingScreen.h"

namespace Korvane {

void IntroHelper::Describe(Fields<IntroHelper>& fields) {
    fields.Handler("OnIntroFinished", &IntroHelper::OnIntroFinished);
}

void IntroHelper::OnCreate() {
    const auto player = Object().Get<VideoPlayer>();
    CallAfter(player->Length(), "OnIntroFinished");
    player->Play();
}

// The routine ends with this scene, so it is the main menu that takes the loading screen down. Without a main menu
// there is no game to go on to, and waiting behind the loading screen would only hide why.
Routine IntroHelper::OpenMainMenu() {
    Scenes::Load(Constants::LoadingSceneName, LoadMode::Additive);
    co_await NextFrame();
    LoadingScreen::Instance()->ShowImmidiate();
    // The main menu is read while the loading screen stands.
    co_await NextFrame();
    Scenes::ReadAhead(Constants::MainSceneName);
    co_await Seconds(1);
    const auto menu = Scenes::LoadAsync(Constants::MainSceneName);
    while (!menu->IsDone) co_await NextFrame();
    if (menu->Failed) Application::Quit(Constants::DamagedContentMessage);
}

}  // namespace Korvane
