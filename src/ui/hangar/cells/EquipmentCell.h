#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/catalogue/ShipEquipment.h"
#include "engine/widgets/input/InterfaceListener.h"
#include "engine/widgets/pictures/Picture.h"

namespace Korvane {

/// The square that shows one item: its picture, the mark of the slot it fits, and a frame while it is hovered.
class EquipmentCell : public Component, public InterfaceListener {
public:
    static void Describe(Fields<EquipmentCell>& fields);

    Ref<Widget> Cell;
    Ref<Picture> HoverCell;
    Ref<Picture> Icon;
    /// Optional.
    Ref<Picture> TypeIcon;
    EquipmentPtr Equipment;

    Signal<> ShowTooltipSignal;
    Signal<> HideTooltipSignal;

    virtual void Initialize(EquipmentPtr equipment);

    void OnTooltip(bool show) override { (show ? ShowTooltipSignal : HideTooltipSignal).Dispatch(); }
    void OnHover(bool isOver) override { HoverCell->Object().SetActive(isOver); }

protected:
    virtual void SetIcon(const std::string& sprName);

private:
    void InitTypeIcon();
    void AdaptSprite();
};

}  // namespace Korvane
