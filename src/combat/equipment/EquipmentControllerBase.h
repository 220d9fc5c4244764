#pragma once

#include "core/catalogue/ShipEquipment.h"
#include "core/elements/SceneElementBase.h"

namespace Korvane {

/// A fitted item as a live part of the ship.
class EquipmentControllerBase : public SceneElementBase {
public:
    const EquipmentPtr& Equipment() const { return _equipment; }

    /// Called once the part hangs on the ship.
    virtual void Initialize(EquipmentPtr equipment);
    /// Whether the part's sprite adds to the ship's hit shape.
    virtual bool HasCollider() const = 0;
    virtual void TryAcceptStats(ShipIngameAttribute attr, float value);

protected:
    virtual void SetupTransform();
    virtual bool CanModifyAttribute(ShipIngameAttribute attr) const = 0;
    virtual void AcceptStats(ShipIngameAttribute attr, float value) = 0;

    /// Accepts the item's own values, in that order, up to the first that it lacks.
    void InitFromEquipment(std::vector<ShipIngameAttribute> attributes);

private:
    EquipmentPtr _equipment;
};

}  // namespace Korvane
