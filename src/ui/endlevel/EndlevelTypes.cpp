/*
 * Hands the type registry the end dialogs with their shared base, the component cell and the
 * arena's two sections.
 */
#include "engine/content/TypeRegistry.h"
#include "ui/endlevel/CampaignEndlevelDialogView.h"
#include "ui/endlevel/EquipmentSection.h"
#include "ui/endlevel/ScoreSection.h"

namespace Korvane {

void RegisterEndlevelTypes(TypeRegistry& types) {
    types.Add<EndlevelDialogView, CampaignEndlevelDialogView, ComponentTotalCellView, ArenaEndLevelDialogView,
              UI::Arena::Endlevel::ScoreSection, UI::Arena::Endlevel::EquipmentSection>();
}

}  // namespace Korvane
