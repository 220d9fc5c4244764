/*
 * Turns a shot into a timed transfer of energy instead of projectiles. SpawnProjectile starts a
 * timer whose ticks move energy into shields; its end, or a tick that finds nothing more to do,
 * leads to StopTransfer. While IsTransfering is set, further launches are ignored.
 */
#include "combat/superweapons/EnergyToShieldsGun.h"

#include <algorithm>

#include "combat/equipment/EquipmentReactor.h"
#include "combat/equipment/EquipmentShield.h"
#include "combat/ship/Ship.h"
#include "core/timers/TimerManager.h"
#include "engine/effects/EffectSettings.h"
#include "engine/render/ParticleSystem.h"
#include "flow/level/GameController.h"

namespace Korvane {

namespace {

// A missing ship or one without a shield counts as having no need.
bool NeedsShield(const Ref<Ship>& ship) { return ship && ship->Shield() && !ship->Shield()->IsFull(); }

}  // namespace

void EnergyToShieldsGun::Describe(Fields<EnergyToShieldsGun>& fields) {
    fields.Include<PlayerGun>();
    fields.Add("Duration", &EnergyToShieldsGun::Duration);
    fields.Add("TransferRate", &EnergyToShieldsGun::TransferRate);
    fields.Add("Effect", &EnergyToShieldsGun::Effect);
}

void EnergyToShieldsGun::Launch(int projectileIdx) {
    if (!IsTransfering) PlayerGun::Launch(projectileIdx);
}

std::vector<Ref<ProjectileBase>> EnergyToShieldsGun::SpawnProjectile(std::vector<ProjectileSpawnData>) {
    // The base SpawnProjectile is not called, so the shot's energy is spent here.
    SpendEnergy();
    if (Owner->Shield()) StartTransfer();
    return {};
}

void EnergyToShieldsGun::StartTransfer() {
    _energyPerSecond = Share(OwnerReactor()->Energy(), Duration);
    _timer = TimerManager::CreateAndStart({this, &EnergyToShieldsGun::StopTransfer}, Duration);
    _timer->OnTick = {this, &EnergyToShieldsGun::Transfer};
    IsTransfering = true;
    if (!Effect) return;
    // StopTransfer leaves the object active, so it is switched off and on to start the effect
    // afresh.
    Effect->Object().SetActive(false);
    Effect->Object().SetActive(true);
}

void EnergyToShieldsGun::Transfer() {
    const auto ships = GameController::Instance()->GetShips();
    const float amount = Time::Delta() * _energyPerSecond;
    // The order matters: when no shield needs filling, DecEnergy is not reached and nothing is
    // drawn.
    if (std::ranges::none_of(ships, NeedsShield) || !OwnerReactor()->DecEnergy(amount)) return StopTransfer();
    for (const auto& ship : ships) {
        // The amount is not split. At 20 energy a second and a 0.02 second frame, 0.4 is drawn
        // once, and with a TransferRate of 1 two ships in need get 0.4 each.
        if (NeedsShield(ship)) ship->Shield()->AddValue(amount * TransferRate);
    }
}

void EnergyToShieldsGun::StopTransfer() {
    IsTransfering = false;
    _timer->Dispose();
    if (!Effect) return;
    for (const auto& particles : Effect->Object().GetAllInChildren<ParticleSystem>()) particles->Stop();
}

}  // namespace Korvane
