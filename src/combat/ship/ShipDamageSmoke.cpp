/*
 * Compares the ship's health with the threshold each frame; health exactly at the threshold gives
 * no smoke.
 */
#include "combat/ship/ShipDamageSmoke.h"

#include "combat/ship/Ship.h"
#include "engine/render/ParticleSystem.h"

namespace Korvane {

void ShipDamageSmoke::Describe(Fields<ShipDamageSmoke>& fields) {
    fields.Add("Threshold", &ShipDamageSmoke::Threshold);
}

void ShipDamageSmoke::OnStart() {
    _ship = Object().GetInParents<Ship>();
    _particles = Object().Get<ParticleSystem>();
}

void ShipDamageSmoke::OnFrame() {
    const bool hurt = _ship->HealthProgress() < Threshold;
    // Acts only when the state differs, so running particles are not started again each frame.
    if (hurt != _particles->IsEmitting()) hurt ? _particles->Play() : _particles->Stop();
}

}  // namespace Korvane
