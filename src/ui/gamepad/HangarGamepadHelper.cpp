/*
 * Works the hangar from the pad: one axis steps through the storage sections, the other through
 * the blueprint sections, and buttons build, deconstruct or leave. OnFrame decides in a fixed
 * order whether the pad belongs to the hangar at all, then steps the sections, then reads the
 * buttons. Sections and buttons work on what the interface has hovered, so the pointer and the pad
 * share one state. Deconstruction first asks through a YesNoDialogView. In arena mode the
 * blueprint and deconstruction parts are left out.
 */
#include "ui/gamepad/HangarGamepadHelper.h"

#include <algorithm>

#include "core/settings/GamepadSettings.h"
#include "engine/input/Input.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/input/Modal.h"
#include "engine/widgets/layout/Table.h"
#include "flow/game/GameManager.h"
#include "ui/dialogs/YesNoDialogView.h"
#include "ui/hangar/HangarView.h"
#include "ui/hangar/storage/StorageItemView.h"
#include "ui/hangar/workshop/BlueprintManager.h"
#include "ui/hangar/workshop/EquipmentDeconstructor.h"
#include "ui/hangar/workshop/HangarBlueprintView.h"

namespace Korvane {

namespace {

constexpr float DeadZone = 0.1f;
constexpr float RepeatSeconds = 0.25f;

/// 1 or -1 when the held axis is due to step, and otherwise 0.
int StepOf(VeskLib::InputFeatures::TimedAxis& axis) {
    const auto [value, isHeld] = axis.GetValue();
    // TryActivate is asked only while the axis is held, so an axis at rest never takes a step.
    if (!isHeld || !axis.TryActivate()) return 0;
    return value >= 0 ? 1 : -1;
}

template <class T>
Ref<T> Hovered() {
    // Null means either that nothing is hovered or that the hovered object has no such component,
    // so callers need a single test.
    const auto object = Interface::Hovered();
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

void HangarGamepadHelper::StorageSection::Describe(Fields<StorageSection>& fields) {
    fields.Add("Type", &StorageSection::Type);
    fields.Add("Go", &StorageSection::Go);
}

void HangarGamepadHelper::Describe(Fields<HangarGamepadHelper>& fields) {
    fields.Add("_storageSections", &HangarGamepadHelper::_storageSections);
    fields.Add("_blueprintsSections", &HangarGamepadHelper::_blueprintsSections);
    fields.Add("_disableInArena", &HangarGamepadHelper::_disableInArena);
    fields.Add("_hintsTable", &HangarGamepadHelper::_hintsTable);
    fields.Add("_confirmMenu", &HangarGamepadHelper::_confirmMenu);
}

HangarGamepadHelper::TimedAxis HangarGamepadHelper::Repeating(const char* axis) {
    // A held direction steps once every 0.25 seconds, at most four times a second.
    return {{axis, 1, DeadZone}, RepeatSeconds};
}

void HangarGamepadHelper::SendClick(Ref<SceneObject> target) {
    Interface::SetSelected(target);
    SetHovered(target);
    Interface::Click(target);
}

void HangarGamepadHelper::SetHovered(Ref<SceneObject> go) { Interface::SetHovered(go); }

bool HangarGamepadHelper::IsBlueprintsHovered() const {
    const auto hovered = Interface::Hovered();
    // A section counts as well as a single blueprint, which is why BuildHovered has to look again
    // for a blueprint.
    return hovered && (std::ranges::count(_blueprintsSections, hovered) > 0 || hovered->Get<HangarBlueprintView>());
}

bool HangarGamepadHelper::IsStorageItemHovered() {
    const auto item = Hovered<StorageItemView>();
    return item && !item->UnderDeconstruction && !item->HasSlot();
}

void HangarGamepadHelper::OnStart() {
    DisableOnIngameMenu::OnStart();
    _hangar = Object().Get<HangarView>();
    if (GameManager::Instance()->IsArenaMode()) {
        for (const auto& object : _disableInArena) object->SetActive(false);
    }
    StartRoutine(SelectFirstSection());
}

Routine HangarGamepadHelper::SelectFirstSection() {
    // Waits until everything else that starts in this frame has run, so the table is laid out
    // without the objects that arena mode has just switched off.
    co_await EndOfFrame();
    _hintsTable->Reposition();
    UpdateStorageSection();
}

// Noted each time the hangar is enabled, not just at the start, so OnFrame skips the first frame
// of every opening.
void HangarGamepadHelper::OnEnable() { _openedInFrame = Time::FrameCount(); }

void HangarGamepadHelper::OnIngameMenuClose(MenuType menu) {
    DisableOnIngameMenu::OnIngameMenuClose(menu);
    // The Confirmation menu is left out on purpose of the hover: YesNoDialogView runs its callback
    // before it announces its closing, and going back to the section here would undo the item that
    // the callback has just hovered or selected.
    if (menu == MenuType::IngameMenu && Object().IsActiveInHierarchy()) UpdateStorageSection();
}

void HangarGamepadHelper::OnFrame() {
    // The bumper that leaves the hangar also opens it.
    if (Time::FrameCount() == _openedInFrame) return;
    // A panel or question over the hangar has the pad to itself.
    if (!Modal::Admits(Object())) return LeavePadToFocus(true);

    const bool hasWorkshop = !GameManager::Instance()->IsArenaMode();
    StepSections(hasWorkshop);
    if (hasWorkshop && Input::KeyDown(GamepadSettings::BtnLeft)) {
        if (IsBlueprintsHovered()) {
            BuildHovered();
        } else if (IsStorageItemHovered()) {
            AskToDeconstruct(Hovered<StorageItemView>());
        }
    }
    // Outside the workshop's condition, so it leaves the hangar in arena mode too.
    if (Input::KeyDown(GamepadSettings::LeftBumper)) StartRoutine(Exit());
}

void HangarGamepadHelper::LeavePadToFocus(bool isLeft) const {
    // True gives the pad to the interface's own navigation, and false keeps it for stepping
    // sections. OnFrame sets it anew on each pass, so it follows a cover that comes or goes.
    Object().GetInParents<InterfaceRoot>()->PadNavigation = isLeft;
}

void HangarGamepadHelper::StepSections(bool hasWorkshop) {
    // A click on a filter, or building an item, changes the section as well.
    const auto shown = std::ranges::find(_storageSections, _hangar->CurrentStorageFilter, &StorageSection::Type);
    // A filter that no section has leaves the last index in place.
    if (shown != _storageSections.end()) _storageSectionIdx = static_cast<int>(shown - _storageSections.begin());

    const bool isCovered = !KeyNavigation::IsUncovered(*_storageSections.at(_storageSectionIdx).Go);
    LeavePadToFocus(isCovered);
    if (isCovered) return;

    if (const int step = StepOf(_dpadVertical)) {
        // Subtracted, so a positive value moves towards the start of the list: from 2 to 1, and at
        // 0 it stays at 0.
        _storageSectionIdx = std::clamp<int>(_storageSectionIdx - step, 0, std::ssize(_storageSections) - 1);
        UpdateStorageSection();
    }
    // In arena mode the axis is not even asked, and the blueprint section stays as it is.
    if (const int step = hasWorkshop ? StepOf(_dpadHorizontal) : 0) {
        _blueprintSectionIdx = std::clamp<int>(_blueprintSectionIdx + step, 0, std::ssize(_blueprintsSections) - 1);
        SendClick(_blueprintsSections.at(_blueprintSectionIdx));
    }
}

void HangarGamepadHelper::BuildHovered() const {
    // Does not affect the call below, since OnClick is called directly and not through
    // Interface::Click.
    Interface::IgnoreNextClick();
    // Or the blueprint that was last chosen would be built, whichever one the pointer is on.
    if (const auto blueprint = Hovered<HangarBlueprintView>()) blueprint->OnClick();
    // When a section is hovered instead of a blueprint, this builds the one already chosen.
    _hangar->BlueprintView->Construct();
}

void HangarGamepadHelper::AskToDeconstruct(Ref<StorageItemView> item) {
    Interface::IgnoreNextClick();
    // Placed under the interface's root and not under the hangar, which it has to cover.
    const auto dialog = Instantiate(_confirmMenu, Object().GetInParents<InterfaceRoot>()->Object());
    dialog->Get<YesNoDialogView>()->Initialize("DeconstructionConfirm",
                                               {item.Get(), [this, item] { SimulateDeconstruction(item); }},
                                               {item.Get(), [item] { SetHovered(item->Object()); }});
    // Nothing stays hovered behind the question; declining puts the hover back on the item.
    SetHovered(nullptr);
}

void HangarGamepadHelper::SimulateDeconstruction(Ref<StorageItemView> item) {
    // Place and type are read first, because the item may be gone after Deconstruct. If it was at
    // place 3, the next one moves up to 3, and that is the one TrySelectItem tries.
    const int place = item->Object().SiblingIndex();
    const EquipmentType type = item->Equipment->Type();
    _hangar->Deconstructor->SendToDeconstruct(*item);
    _hangar->Deconstructor->Deconstruct();
    _hangar->RepositionColumn(type);
    _hangar->TrySelectItem(place);
}

Routine HangarGamepadHelper::Exit() {
    // Any sooner, and the lobby would take the same press for an order to come back.
    co_await EndOfFrame();
    _hangar->OnExitClick();
}

}  // namespace Korvane
