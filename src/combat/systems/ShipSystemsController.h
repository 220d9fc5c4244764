#pragma once

#include <span>

#include "combat/systems/ShipSystemsData.h"
#include "core/services/ComponentSingleton.h"

namespace Korvane {

/// Answers questions about the upgrade table at the levels that the player has saved. The first one outlives its scene.
class ShipSystemsController : public Component, public TemplateSingleton<ShipSystemsController> {
public:
    static constexpr int CreationOrder = -50;

    static void Describe(Fields<ShipSystemsController>& fields);

    const std::vector<ShipSystemMainData>& ShipSystems() const { return _shipSystemsData->ShipSystems(); }

    bool SystemIsOpened(ShipSystemsType systemType) const;
    /// How many levels the system has.
    int GetMaxLevelForSystem(ShipSystemsType systemType) const;
    bool AllLevelsIsOpened(ShipSystemsType systemType) const;
    bool AllSystemsHasMaxLevels() const;
    /// 0 beyond the last level.
    int GetPriceLevelForSystem(ShipSystemsType systemType, int index) const;

    /// Both are null for a system that is not opened.
    Ref<Template> GetPrefabByCurrentLevel(ShipSystemsType systemType) const;
    const ShipSystemLevelData* GetDataByCurrentLevel(ShipSystemsType systemType) const;

private:
    void OnCreate() override { BecomeLastingInstance(SpareCopy::RemovesComponent); }

    std::span<const ShipSystemLevelData> LevelsOf(ShipSystemsType systemType) const;

    Ref<ShipSystemsData> _shipSystemsData;
};

}  // namespace Korvane
