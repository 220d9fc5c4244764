#include "core/timers/TimeFreezer.h"

#include "core/timers/TimerManager.h"
#include "core/utils/Utils.h"

namespace Korvane::VeskLib::TimeFeatures {

void TimeFreezer::Activate() {
    // A new timer each time, because leaving a level drops all timers and the freezer may outlive the level.
    Dispose();
    _freezeTimer = TimerManager::CreateAndStart({this, &TimeFreezer::OnTimerFinished}, _duration, true, false, false);
    _freezeTimer->OnTick = {this, &TimeFreezer::OnTick};
}

void TimeFreezer::Dispose() {
    if (_freezeTimer) _freezeTimer->Dispose();
}

void TimeFreezer::OnTick() {
    const float eased = std::sin((1 - _freezeTimer->Progress()) * (-Pi / 2)) + 1;
    Time::SetScale(std::max(1 - eased * eased, 0.f));
}

void TimeFreezer::OnTimerFinished() { Time::SetScale(Utils::PauseTimeScale); }

}  // namespace Korvane::VeskLib::TimeFeatures
