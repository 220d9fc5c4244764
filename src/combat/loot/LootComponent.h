#pragma once

#include "core/elements/SceneElementBase.h"

namespace Korvane {

class LootBase;
class Ship;

/// A pickup, which the ship collects by flying into it.
class LootComponent : public SceneElementBase {
public:
    Ref<Ship> PlayerShip;
    /// The handler that dropped it.
    Ref<Korvane::LootBase> LootBase;

protected:
    virtual void ActionOnCollide();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;
};

class LootMateriaComponent : public LootComponent {
public:
    float CountToAdd = 0;

protected:
    void ActionOnCollide() override;
};

class LootRepairComponent : public LootComponent {
public:
    float HealthToAdd = 0;

protected:
    void ActionOnCollide() override;
};

class LootShipSystemComponent : public LootComponent {
public:
    float CountToAdd = 0;
};

}  // namespace Korvane
