#pragma once

#include "core/Prelude.h"
#include "engine/widgets/input/InterfaceListener.h"

namespace Engine {
class AudioClip;
}

namespace Korvane {

class StorageItemView;

/// While a gamepad is plugged in, a cell's tooltip comes without the usual delay.
class ItemViewGamepadHelper : public Component, public InterfaceListener {
public:
    void OnHover(bool isOver) override;
};

/// Also keeps the focused item in view, and fits or removes it on the confirm button.
class StorageItemGamepadHelper : public ItemViewGamepadHelper {
public:
    static void Describe(Fields<StorageItemGamepadHelper>& fields);

    void OnHover(bool isOver) override;
    void OnKey(KeyCode key) override;

private:
    void OnCreate() override;

    /// Optional, on top of the item's own sounds.
    Ref<AudioClip> _itemEquipped;
    Ref<StorageItemView> _view;
};

}  // namespace Korvane
