/*
 * Keeps a list of the elements inside the gun's trigger and aims arcs at random ones. Trigger
 * events fill and empty the list, PickTarget drops dead entries before it draws, and
 * SpawnProjectile activates the arcs that the base gun has made.
 */
#include "combat/superweapons/ElectroGun.h"

#include <algorithm>

#include "combat/beams/ElectroCurve.h"
#include "core/utils/EnumerableExtensions.h"
#include "engine/physics/Collider.h"

namespace Korvane {

void ElectroGun::Describe(Fields<ElectroGun>& fields) {
    fields.Include<PlayerGun>();
    fields.Add("ShootTargetOnly", &ElectroGun::ShootTargetOnly);
}

void ElectroGun::OnTriggerEnter(Collider& other) {
    const auto element = other.Object().Get<PlayableElement>();
    // An element listed twice would be drawn twice as often.
    if (element && std::ranges::find(Contacts, element) == Contacts.end()) Contacts.push_back(element);
}

void ElectroGun::OnTriggerExit(Collider& other) { std::erase(Contacts, other.Object().Get<PlayableElement>()); }

Ref<PlayableElement> ElectroGun::PickTarget() {
    std::erase_if(Contacts, [](const auto& contact) { return !contact || contact->IsKilled; });
    return PickRandom(Contacts);
}

std::vector<Ref<ProjectileBase>> ElectroGun::SpawnProjectile(std::vector<ProjectileSpawnData> data) {
    // Merely asks whether a target exists; the draw is thrown away and the arcs make their own.
    // Without ShootTargetOnly, arcs are made even with nothing in range and get a null target.
    if (ShootTargetOnly && !PickTarget()) return {};
    auto arcs = PlayerGun::SpawnProjectile(std::move(data));
    // Drawn arc by arc, so that none is spent on what the one before has killed.
    for (const auto& arc : arcs) arc.As<ElectroCurve>()->Activate(PickTarget());
    return arcs;
}

}  // namespace Korvane
