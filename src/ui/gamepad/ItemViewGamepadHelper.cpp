/*
 * Turns hover and key events on a hangar cell into the actions a mouse would give. The base class
 * handles the tooltip, and the storage item's class builds on it with scrolling and the confirm
 * button.
 */
#include "ui/gamepad/ItemViewGamepadHelper.h"

#include "core/audio/SoundPlayer.h"
#include "core/settings/GamepadSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/widgets/input/Interface.h"
#include "ui/hangar/HangarView.h"
#include "ui/hangar/storage/StorageItemView.h"

namespace Korvane {

void ItemViewGamepadHelper::OnHover(bool isOver) {
    if (Input::GamepadNames().empty()) return;
    isOver ? Interface::ShowTooltip(Object()) : Interface::HideTooltip();
}

void StorageItemGamepadHelper::Describe(Fields<StorageItemGamepadHelper>& fields) {
    fields.Add("_itemEquipped", &StorageItemGamepadHelper::_itemEquipped);
}

void StorageItemGamepadHelper::OnCreate() { _view = Object().Get<StorageItemView>(); }

void StorageItemGamepadHelper::OnHover(bool isOver) {
    ItemViewGamepadHelper::OnHover(isOver);
    // Under a pointer, scrolling would bring the next row to be hovered, and so on to the end of the list.
    const bool isFocused = isOver && Interface::Scheme() == ControlScheme::Controller;
    // An item in a slot or on the deconstructor lies outside the storage grid, so the list is not
    // scrolled for it.
    if (isFocused && !_view->HasSlot() && !_view->UnderDeconstruction) {
        HangarView::Instance()->TryCenterOnChild(Object());
    }
}

void StorageItemGamepadHelper::OnKey(KeyCode key) {
    if (key != GamepadSettings::GetShortcutKey(GamepadShortcuts::Confirm)) return;
    // The confirm press is spent on the right click below, so the click that may come of it is
    // told to be ignored.
    Interface::IgnoreNextClick();
    _view->HandleRightClick();
    if (_itemEquipped) SoundPlayer::Instance()->PlayUISound(_itemEquipped);
}

}  // namespace Korvane
