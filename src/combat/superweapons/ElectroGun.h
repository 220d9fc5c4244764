#pragma once

#include <vector>

#include "combat/guns/PlayerGun.h"

namespace Korvane {

class PlayableElement;

/// Sends each of its arcs to a random element inside its trigger.
class ElectroGun : public PlayerGun {
public:
    static void Describe(Fields<ElectroGun>& fields);

    /// No arc goes without a target.
    bool ShootTargetOnly = false;
    std::vector<Ref<PlayableElement>> Contacts;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { Contacts.clear(); }

    std::vector<Ref<ProjectileBase>> SpawnProjectile(std::vector<ProjectileSpawnData> data) override;

    /// Null when nothing is in range.
    Ref<PlayableElement> PickTarget();
};

}  // namespace Korvane
