#pragma once

#include <vector>

#include "combat/enemies/EnemyBase.h"

namespace Korvane {

/// A part that stays hidden until the unit that it belongs to dies.
class SceneObjectHelper : public NetworkSceneElementBase {
public:
    virtual void Activate() { Object().SetActive(true); }
};

/// A unit placed in the level, awake only while it is inside the activation area.
class BackgroundEnemy : public EnemyBase {
public:
    static void Describe(Fields<BackgroundEnemy>& fields);

    bool DisabledByDefault = true;
    std::vector<Ref<SceneObjectHelper>> DetachOnDestroy;

    virtual void SetActive(bool isActive);
    void Kill() override;

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    virtual void SpawnDetachments();
};

}  // namespace Korvane
