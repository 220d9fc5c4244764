#include "ui/hangar/workshop/HangarBlueprintsNotification.h"

#include "core/catalogue/Items.h"
#include "core/records/SaveData.h"
#include "ui/hangar/cells/HangarCell.h"

namespace Korvane {
namespace {

constexpr float WidestCell = 224;
constexpr float NarrowingPerCell = 24;

}  // namespace

void HangarBlueprintsNotification::Describe(Fields<HangarBlueprintsNotification>& fields) {
    fields.Add("ParentGrid", &HangarBlueprintsNotification::ParentGrid);
    fields.Add("CellSample", &HangarBlueprintsNotification::CellSample);
    fields.Add("_frame", &HangarBlueprintsNotification::_frame);
    fields.Handler("Hide", &HangarBlueprintsNotification::Hide);
}

void HangarBlueprintsNotification::OnCreate() {
    SaveData& save = SaveData::Instance();
    const auto player = std::ranges::find_if(save.Players, &PlayerData::HasNewBlueprints);
    if (!save.IsTutorialComplete() || player == save.Players.end()) return Hide();
    FillData(*player);
    save.ClearNewBlueprints();
    SaveData::Save();
}

void HangarBlueprintsNotification::FillData(const PlayerData& data) {
    for (const int id : data.NewBlueprints) {
        if (const EquipmentPtr item = Items::Instance().GetById(id)) {
            Instantiate(CellSample->Object(), ParentGrid->Object())->Get<HangarCell>()->Initialize(item);
        }
    }
    CellSample->Object().SetActive(false);
    ArrangeCells(static_cast<int>(data.NewBlueprints.size()));
}

void HangarBlueprintsNotification::ArrangeCells(int count) {
    // The cells narrow as they grow in number, down to the authored width and no further: narrower cells would crowd
    // their pictures, and from ten new blueprints on the narrowed width would be nil or negative, folding the cells
    // over one another.
    ParentGrid->CellSize.x = std::max(WidestCell - NarrowingPerCell * count, ParentGrid->CellSize.x);
    ParentGrid->Columns = std::min(count, ParentGrid->Columns);
    ParentGrid->Reposition();
    _frame->SetHeight(_frame->Height() + ParentGrid->Height());
}

}  // namespace Korvane
