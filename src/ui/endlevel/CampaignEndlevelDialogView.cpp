/*
 * Fills a mission's end dialog with what the mission brought in. The base calls OnInitialize once
 * the result is stored; it lays out one cell for each kind of component in two grids, then shows
 * the blueprints that this level unlocks and the save still lists as new. Cells and cards are both
 * copied from samples and filled after copying.
 */
#include "ui/endlevel/CampaignEndlevelDialogView.h"

#include "core/catalogue/BlueprintsDatabase.h"
#include "core/catalogue/Items.h"
#include "core/records/SaveData.h"
#include "core/utils/Utils.h"
#include "core/utils/WidgetUtils.h"
#include "core/vesklib/CollectionUtils.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/text/Label.h"

namespace Korvane {

void ComponentTotalCellView::Describe(Fields<ComponentTotalCellView>& fields) {
    fields.Add("Icon", &ComponentTotalCellView::Icon);
    fields.Add("Label", &ComponentTotalCellView::Label);
    fields.Add("CellBack", &ComponentTotalCellView::CellBack);
}

// The index is part of the sprite's name: kind 2 takes the common prefix followed by "2". The cell
// has to switch itself on, since it is copied from a sample that OnInitialize has switched off.
void ComponentTotalCellView::Initialize(int idx, int amount) {
    constexpr float Margin = 5;
    Object().SetActive(true);
    Label->SetText(std::to_string(amount));
    Icon->SetSpriteName(Constants::BlueprintComponent + std::to_string(idx));
    // The margin comes off the whole width and height, not off each side: a back 60 wide leaves
    // 55.
    Utils::FitUiSprite(*Icon, CellBack->Width() - Margin, CellBack->Height() - Margin);
}

void CampaignEndlevelDialogView::Describe(Fields<CampaignEndlevelDialogView>& fields) {
    fields.Include<EndlevelDialogView>();
    fields.Add("Scale", &CampaignEndlevelDialogView::Scale);
    fields.Add("CellSample", &CampaignEndlevelDialogView::CellSample);
    fields.Add("PlayerGrid", &CampaignEndlevelDialogView::PlayerGrid);
    fields.Add("StationGrid", &CampaignEndlevelDialogView::StationGrid);
    fields.Add("_blueprints", &CampaignEndlevelDialogView::_blueprints);
    fields.Add("_blueprintSample", &CampaignEndlevelDialogView::_blueprintSample);
}

void CampaignEndlevelDialogView::OnInitialize() {
    CellSample->Object().SetActive(false);
    Fill(*PlayerGrid, LevelResult().Components.ByShip);
    Fill(*StationGrid, LevelResult().Components.ByStation);
    ShowNewBlueprints();
    Object().SetLocalScale(Vec2(Scale));
}

void CampaignEndlevelDialogView::Fill(Grid& grid, const ComponentCounts& counts) const {
    // A kind with a count of 0 gets a cell as well, so a cell's place in the grid matches its
    // kind.
    for (int kind = 0; kind < std::ssize(counts); ++kind) {
        Instantiate(CellSample->Object(), grid.Object())->Get<ComponentTotalCellView>()->Initialize(kind, counts[kind]);
    }
    grid.Reposition();
}

void CampaignEndlevelDialogView::ShowNewBlueprints() const {
    // Hidden first and shown again only by the first blueprint that passes, so a defeat, a
    // tutorial or a level with nothing new leaves no empty block.
    _blueprints->SetActive(false);
    if (!IsVictory() || Utils::IsTutorial()) return;

    const auto& unseen = SaveData::Instance().GetPlayerData(0).NewBlueprints;
    for (const Blueprint* blueprint : BlueprintsDatabase::Instance().GetByUnlockLevel(Utils::GetActiveSceneIdx())) {
        // Being unlocked by this level is not enough: once an id has left the save's list, playing
        // the level again shows no card for it.
        if (!CollectionUtils::ContainsValue(unseen, blueprint->ItemId)) continue;
        _blueprints->SetActive(true);
        const auto item = Items::Instance().GetById(blueprint->ItemId);
        const auto card = Instantiate(*_blueprintSample, _blueprintSample->Parent());
        card->SetActive(true);
        card->FindChild("Icon")->Get<Picture>()->SetSpriteName(item->NameKey());
        card->GetInChildren<Label>()->SetKey(item->NameKey() + "Title");
    }
}

}  // namespace Korvane
