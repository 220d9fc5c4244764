#pragma once

#include "core/catalogue/Items.h"
#include "core/player/IEquipmentProvider.h"

namespace Korvane::Core::Lobby::ItemsProvision {

/// In the campaign an item's id is the catalogue's.
class CampaignEquipmentProvider final : public IEquipmentProvider {
public:
    EquipmentPtr GetById(int id) const override { return Items::Instance().GetById(id); }
};

}  // namespace Korvane::Core::Lobby::ItemsProvision
