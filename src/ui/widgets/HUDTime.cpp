/*
 * Adds up frame time, scaled by the level's time scale if there is a level, and rewrites the label
 * once UpdateInterval has gathered.
 */
#include "ui/widgets/HUDTime.h"

#include "engine/platform/Application.h"
#include "flow/level/GameController.h"

namespace Korvane {

void HUDTime::UpdateLabel(float timer) {
    const long milliseconds = std::lround(timer * 1000);
    // Minutes start over after an hour. 125.25 seconds are 125250 milliseconds, shown as
    // "2:5.250".
    Label->SetText(fmt::format("{}:{}.{}", milliseconds / 60'000 % 60, milliseconds / 1000 % 60, milliseconds % 1000));
}

void HUDTime::OnStart() {
    Label = Object().Get<Engine::Label>();
    if (!Application::IsDevelopmentBuild()) Object().SetActive(false);
    if (!Label) SetEnabled(false);
}

void HUDTime::OnFrame() {
    const auto level = GameController::Existing();
    _delta += Time::Delta() * (level ? level->TimeScale() : 1);
    if (_delta < UpdateInterval) return;
    _timer += std::exchange(_delta, 0);
    UpdateLabel(_timer);
}

}  // namespace Korvane
