#include "ui/hangar/workshop/BlueprintManager.h"

#include "core/audio/SoundPlayer.h"
#include "core/catalogue/Items.h"
#include "core/player/PlayerDataFasade.h"
#include "core/services/ServiceLocator.h"
#include "engine/audio/AudioClip.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/text/Label.h"
#include "ui/hangar/HangarView.h"
#include "ui/hangar/workshop/BlueprintComponentsGrid.h"
#include "ui/hangar/workshop/HangarBlueprintView.h"

namespace Korvane {
namespace {

constexpr float OpeningSeconds = 0.2f;
constexpr int LastUncenteredEntry = 3;

ComponentCounts CostOf(const Blueprint& blueprint) {
    ComponentCounts cost{};
    for (const auto& component : blueprint.Components) ++cost.at(component.Id);
    return cost;
}

bool CanAfford(const ComponentCounts& cost) {
    return std::ranges::equal(cost, Service<PlayerDataFasade>().GetComponents(),
                              [](int needed, int owned) { return needed == 0 || needed <= owned; });
}

}  // namespace

void BlueprintManager::Describe(Fields<BlueprintManager>& fields) {
    fields.Add("Hangar", &BlueprintManager::Hangar);
    fields.Add("BlueprintsConainer", &BlueprintManager::BlueprintsConainer);
    fields.Add("BlueprintPrefab", &BlueprintManager::BlueprintPrefab);
    fields.Add("_construtctHint", &BlueprintManager::_construtctHint);
    fields.Add("_construtctLocalize", &BlueprintManager::_construtctLocalize);
    fields.Add("ComponentsGrid", &BlueprintManager::ComponentsGrid);
    fields.Add("_drawing", &BlueprintManager::_drawing);
    fields.Add("_constructClip", &BlueprintManager::_constructClip);
    fields.Handler("OnNewBlueprintsClick", &BlueprintManager::OnNewBlueprintsClick);
    fields.Handler("OnCreatedBlueprintsClick", &BlueprintManager::OnCreatedBlueprintsClick);
    fields.Handler("Construct", &BlueprintManager::Construct);
}

void BlueprintManager::Initialize() {
    _scrollView = BlueprintsConainer->Object().GetInParents<ScrollView>();
    _centerHelper = {_scrollView->Object().Get<CenterOnChild>(), LastUncenteredEntry};
    Service<PlayerDataFasade>().OnComponentsAmountChangedSignal.AddListener(this, [this](ComponentAmountChangeInfo) {
        if (_currentBlueprint) ValidateConstruction();
    });
    // Taking an item apart takes over the bench, and with it the choice: nothing is built until a blueprint is chosen
    // again, and a change of counts meanwhile must not colour the item's components by the blueprint's.
    ComponentsGrid->OnModeChangedSignal.AddListener(this, [this](BlueprintComponentsGrid::ViewMode) {
        if (!ComponentsGrid->IsBlueprintMode()) Choose(nullptr, nullptr);
    });
    StartRoutine(ShowAfterOpening());
}

void BlueprintManager::OnEnable() {
    if (_scrollView) StartRoutine(ShowAfterOpening());
}

Routine BlueprintManager::ShowAfterOpening() {
    co_await Seconds(OpeningSeconds);
    std::exchange(_initialized, true) ? Refresh() : Reload();
}

void BlueprintManager::SetMode(ViewMode newMode) {
    if (std::exchange(_mode, newMode) != newMode) Reload();
}

void BlueprintManager::Scroll(float value) { _scrollView->Scroll(value); }

void BlueprintManager::Reload() {
    ClearBlueprints();
    LoadBlueprints();
    Refresh();
}

void BlueprintManager::ClearBlueprints() {
    for (const auto& entry : BlueprintsConainer->Object().Children()) RemoveFromList(*entry);
}

void BlueprintManager::LoadBlueprints() {
    const PlayerDataFasade& player = Service<PlayerDataFasade>();
    for (const int id : _mode == ViewMode::NewBlueprints ? player.GetBlueprints() : player.GetCreatedBlueprints()) {
        const Blueprint* blueprint = BlueprintsDatabase::Instance().GetByItemId(id);
        if (!blueprint || !Items::Instance().GetById(id)) {
            Log::Error("Blueprint not found for id {}", id);
            continue;
        }
        const auto view = Instantiate(*BlueprintPrefab, BlueprintsConainer->Object())->Get<HangarBlueprintView>();
        view->SetBlueprint(*blueprint);
        view->OnFocusSignal.AddListener(this, &BlueprintManager::OnBlueprintFocus);
        view->OnFocusLostSignal.AddListener(this, &BlueprintManager::OnBlueprintFocusLost);
        // The chosen blueprint keeps its mark in a list made anew.
        if (blueprint == _currentBlueprint) {
            _currentBlueprintView = view;
            view->SetChosen(true);
        }
    }
    _scrollView->ResetPosition();
}

void BlueprintManager::Refresh() {
    // The chosen blueprint stays chosen across a change of list, a visit elsewhere or a build of another.
    _construtctHint->SetActive(false);
    _construtctLocalize->Object().SetActive(false);
    BlueprintsConainer->Reposition();
    _scrollView->KeepWithinBounds();
    const auto entries = BlueprintsConainer->Object().Children();
    if (!entries.empty()) TryCenterOnChild(*entries.back());
}

void BlueprintManager::OnBlueprintFocus(const Blueprint* blueprint, Ref<HangarBlueprintView> view) {
    ComponentsGrid->SetMode(BlueprintComponentsGrid::ViewMode::Blueprint);
    Choose(blueprint, view);
    ComponentsGrid->ShowBlueprintComponents(blueprint->Components);
    ValidateConstruction();
    TryCenterOnChild(view->Object());
    // Centring slides the entry from under a resting mouse, which must not count as leaving it.
    Interface::SetHovered(view->Object());
}

void BlueprintManager::OnBlueprintFocusLost() {
    _construtctLocalize->Object().SetActive(false);
    // Otherwise the bench shows the item on the deconstructor.
    if (ComponentsGrid->IsBlueprintMode()) ComponentsGrid->HideComponents();
}

void BlueprintManager::Choose(const Blueprint* blueprint, Ref<HangarBlueprintView> view) {
    if (_currentBlueprintView) _currentBlueprintView->SetChosen(false);
    _currentBlueprint = blueprint;
    _currentBlueprintView = view;
    if (view) view->SetChosen(true);
    _drawing->SetSprite(view ? view->Icon->CurrentSprite() : nullptr);
    _construtctHint->SetActive(false);
    OnBlueprintFocusLost();
}

void BlueprintManager::ValidateConstruction() {
    // Recolours the bench but never fills it: away from the entry it stays bare, whatever the counts do.
    ComponentsGrid->MarkAvailableComponents(_currentBlueprint->Components);
    const bool available = ComponentsGrid->IsConstructionAvailable();
    _construtctHint->SetActive(available);
    _construtctLocalize->Object().SetActive(true);
    _construtctLocalize->SetKey(available ? "ConstructLabel" : "NotEnoughComponents");
}

void BlueprintManager::Construct() {
    if (!_currentBlueprint || !ComponentsGrid->IsBlueprintMode()) return;
    const Blueprint& blueprint = *_currentBlueprint;
    const ComponentCounts cost = CostOf(blueprint);
    if (!CanAfford(cost)) return;

    // Storing the item saves, so all that it costs comes first.
    PlayerDataFasade& player = Service<PlayerDataFasade>();
    for (int kind = 0; kind < std::ssize(cost); ++kind) player.SpendComponent(kind, cost[kind]);
    player.MarkBlueprintCreated(blueprint);
    Hangar->AddNewEquipment(blueprint.ItemId);
    Hangar->SetFocusToItem(blueprint.ItemId);

    if (_mode == ViewMode::NewBlueprints) {
        // The entry it was chosen from may have been made anew since, when the lists were switched.
        for (const auto& entry : BlueprintsConainer->Object().Children()) {
            if (entry->Get<HangarBlueprintView>()->GetBlueprint() == &blueprint) RemoveFromList(*entry);
        }
    }
    Choose(nullptr, nullptr);
    // Laying the list out is immediate, so it is pulled back within bounds at once, in the refresh, without waiting
    // for the frame to end.
    Refresh();
    ComponentsGrid->HideComponents();
    SoundPlayer::Instance()->PlayUISound(_constructClip);
}

}  // namespace Korvane
