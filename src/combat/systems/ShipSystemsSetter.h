#pragma once

#include "core/Prelude.h"
#include "core/records/ShipSystemsType.h"

namespace Korvane {

class Ship;
class ShipSystemsController;

/// Gives a new ship the guns, armour, lives and energy shield of the systems that the player has bought.
class ShipSystemsSetter : public Component {
public:
    static void Describe(Fields<ShipSystemsSetter>& fields);

    Ref<SceneObject> GunsSpawnPoint() const { return _gunsSpawnPoint; }

private:
    void OnCreate() override;

    void RegisterGuns(ShipSystemsType type);
    void RegisterEnergyShield();

    Ref<SceneObject> _gunsSpawnPoint;
    Ref<Ship> _ship;
    Ref<ShipSystemsController> _shipSystemsController;
};

}  // namespace Korvane
