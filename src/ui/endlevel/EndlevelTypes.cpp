#include "engine/content/TypeRegistry.h"
#include "ui/endlevel/CampaignEndlevelDialogView.h"

namespace Korvane {

void RegisterEndlevelTypes(TypeRegistry& types) {
    types.Add<EndlevelDialogView, CampaignEndlevelDialogView, ComponentTotalCellView>();
}

}  // namespace Korvane
