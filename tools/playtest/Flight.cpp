/*
 * Flies the active level on autopilot and reports how it went. FlyToTheEnd makes a Logbook, which
 * samples the ship after every frame and fills in the results when the signal for the end dialog
 * arrives; that also ends the wait. The level must already be loaded, because the Logbook takes
 * its scene, controller and starting materia when it is made.
 */
#include "playtest/Flight.h"

#include <fmt/format.h>

#include <numeric>

#include "combat/guns/GunBase.h"
#include "combat/ship/Ship.h"
#include "core/events/SignalProvider.h"
#include "core/player/PlayerDataFasade.h"
#include "core/services/ServiceLocator.h"
#include "engine/scene/Scenes.h"
#include "flow/level/GameController.h"
#include "flow/results/VictoryController.h"
#include "playtest/Album.h"
#include "ui/endlevel/LevelEndResult.h"

namespace Playtest {

using namespace Korvane;

namespace {

/// No level is anywhere near this long, in seconds, unless it is stuck.
constexpr float LongestFlight = 900;

template <class Numbers>
auto Sum(const Numbers& numbers) {
    return std::reduce(numbers.begin(), numbers.end());
}

float FirepowerOf(const Ship& ship) {
    float total = 0;
    for (const auto& gun : ship.Guns) {
        // Skips empty mounts, guns that are switched off, and every system type that comes after
        // PlasmaGun, so the result depends on the order of that enum.
        if (!gun || !gun->IsActiveAndEnabled() || gun->SystemType() > ShipSystemsType::PlasmaGun) continue;
        for (const ProjectileData& entry : gun->Projectiles)
            total += Share(entry.Damage * entry.Amount, gun->ShootDelay);
    }
    return total;
}

/// Watches a level and writes its report.
class Logbook : public Tracked {
public:
    Logbook() {
        _report.Scene = Scenes::ActiveName();
        SignalProvider::ShowLevelendDialogSignal().AddListener(this, &Logbook::Close);
    }

    const FlightReport& Report() const { return _report; }
    bool IsClosed() const { return _isClosed; }

    void NoteFrame() {
        // The reference goes empty when the level is unloaded. Throwing here ends the flight at
        // once instead of waiting out its 900 s.
        if (!_level) throw Failure(fmt::format("\"{}\" was left before it ended", _report.Scene));
        const auto ship = _level->GetLocalPlayerShip();
        if (!ship || _isClosed) return;
        if (_level->IsBossActive()) _report.BossSeconds += Time::Delta();
        // A MaxHealth of 0 marks the first sample, so firepower is measured once, at the start.
        // This must come before the next line sets it.
        if (_report.MaxHealth == 0) _report.Firepower = FirepowerOf(*ship);
        _report.MaxHealth = ship->MaxHealth;
        _report.Seconds = _level->PlayTime();
        // One entry for each stretch begun: a play time of 2.5 stretches gives three, the last
        // still filling.
        _report.HealthLost.resize(static_cast<std::size_t>(_report.Seconds / FlightReport::Stretch) + 1);
        // Only losses count: going from 80 to 65 adds 15, and healing back to 90 adds 0. The first
        // sample compares with 0 and so adds nothing.
        _report.HealthLost.back() += std::max(0.f, std::exchange(_health, ship->Health()) - ship->Health());
    }

private:
    void Close(const UI::Ingame::Endlevel::LevelEndResult& result) {
        const auto score = VictoryController::Instance();
        _report.IsVictory = result.IsVictory;
        _report.KillPercentage = score->GetPercentDestroyedEnemies();
        _report.Stars = result.IsVictory ? std::max(score->GetCountStars(), 0) : 0;
        // Counts what has been credited by the time the signal arrives.
        _report.Materia = Service<PlayerDataFasade>().GetMateria() - _materiaBefore;
        _report.Components = Sum(result.Components.ByShip) + Sum(result.Components.ByStation);
        _isClosed = true;
    }

    FlightReport _report;
    Ref<GameController> _level = GameController::Existing();
    int _materiaBefore = Service<PlayerDataFasade>().GetMateria();
    float _health = 0;
    bool _isClosed = false;
};

}  // namespace

std::string FlightReport::Summary() const {
    return fmt::format(
        "{}: {}, {:.0f} s, {:.0f}% killed, {} stars, {} materia, {} components, lost {:.0f} of {:.0f} "
        "health, firepower {:.0f}{}",
        Scene, IsVictory ? "victory" : "defeat", Seconds, KillPercentage, Stars, Materia, Components, Sum(HealthLost),
        MaxHealth, Firepower, BossSeconds > 0 ? fmt::format(", boss {:.0f} s", BossSeconds) : "");
}

FlightReport FlyToTheEnd(Driver& driver, const PictureOptions& pictures, const std::string& title) {
    Logbook log;
    Album album(pictures.Folder, title);
    float nextPicture = pictures.Interval;

    driver.SetAutopilot(true);
    const bool ended = driver.WaitUntil(
        [&] {
            log.NoteFrame();
            if (log.Report().Seconds >= nextPicture) {
                // Pictures carry the time they were due, not the exact play time: with an interval
                // of 15, the one taken at 15.01 is marked 15.
                album.TakePicture(nextPicture);
                nextPicture += pictures.Interval;
            }
            return log.IsClosed();
        },
        LongestFlight);
    driver.SetAutopilot(false);

    // Written before the check below, so that a flight that never ended leaves its pictures too.
    album.WriteContactSheet();
    if (!ended) throw Failure(fmt::format("\"{}\" has not ended after {} s", log.Report().Scene, LongestFlight));
    return log.Report();
}

}  // namespace Playtest
