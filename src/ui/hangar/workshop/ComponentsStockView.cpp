/*
 * Shows the player's component counts and keeps them in step with the player data. All labels are
 * rewritten at the start and when the current player changes, while a change of amount touches
 * just the label of its kind and lets the difference float up.
 */
#include "ui/hangar/workshop/ComponentsStockView.h"

#include <fmt/format.h>

#include "core/services/ServiceLocator.h"
#include "engine/widgets/tweeners/Tweener.h"

namespace Korvane {

void ComponentStock::Describe(Fields<ComponentStock>& fields) {
    fields.Add("TotalLabel", &ComponentStock::TotalLabel);
    fields.Add("AddedLabel", &ComponentStock::AddedLabel);
}

void ComponentStock::ShowChange(int value) {
    // The plus in the format writes the sign for gains too: 3 gives "+3" and -2 gives "-2".
    AddedLabel->SetText(fmt::format("{:+}", value));
    AddedLabel->Object().SetActive(true);
    for (const auto& tweener : AddedLabel->Object().GetAll<Tweener>()) tweener->Restart();
}

void ComponentsStockView::Describe(Fields<ComponentsStockView>& fields) {
    fields.Add("TotalLabels", &ComponentsStockView::TotalLabels);
}

void ComponentsStockView::OnStart() {
    PlayerDataFasade& player = Service<PlayerDataFasade>();
    player.OnComponentsAmountChangedSignal.AddListener(this, &ComponentsStockView::OnComponentsAmountChanged);
    player.OnCurrentPlayedIdxChangedSignal.AddListener(this, &ComponentsStockView::UpdateComponents);
    UpdateComponents();
}

void ComponentsStockView::UpdateComponents() {
    const ComponentCounts& counts = Service<PlayerDataFasade>().GetComponents();
    for (std::size_t kind = 0; kind < TotalLabels.size(); ++kind) TotalLabels[kind]->SetTotal(counts.at(kind));
}

void ComponentsStockView::OnComponentsAmountChanged(ComponentAmountChangeInfo info) {
    // The kind is the index into the labels, and at() throws if it has none.
    ComponentStock& stock = *TotalLabels.at(info.Id);
    stock.SetTotal(info.Total);
    // A change of nothing still rewrites the total, but no "+0" floats up.
    if (info.Diff != 0) stock.ShowChange(info.Diff);
}

}  // namespace Korvane
