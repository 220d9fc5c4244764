#pragma once

#include <vector>

#include "core/catalogue/ShipEquipment.h"
#include "core/vesklib/ICommand.h"

namespace Korvane {

class EquipmentControllerBase;
class Ship;

/// Turns the fitted items into live parts of the ship.
class InitializeShipEquipmentCommand : public ICommand {
public:
    /// `equipped` holds an item's id for each slot, or -1.
    InitializeShipEquipmentCommand(Ref<Ship> ship, std::vector<int> equipped)
        : _ship(ship), _equipped(std::move(equipped)) {}

    void Execute() override;

private:
    std::vector<EquipmentPtr> CollectItems() const;
    void CreateController(const EquipmentPtr& item);
    void ApplyStats() const;
    void AddToHitShape(const SceneObject& part) const;
    void Bind() const;

    Ref<Ship> _ship;
    std::vector<int> _equipped;
    std::vector<Ref<EquipmentControllerBase>> _controllers;
};

}  // namespace Korvane
