/*
 * Fills a cell from one item: the item's slot data names the picture and the slot's mark, and the
 * picture is then fitted to the cell. Equipment is stored first because the later steps read it,
 * and the sprite is set before AdaptSprite sizes it.
 */
#include "ui/hangar/cells/EquipmentCell.h"

#include "core/utils/WidgetUtils.h"

namespace Korvane {
namespace {

// Taken off each dimension once, so a cell of 100 by 80 leaves the icon 80 by 60.
constexpr float IconMargin = 20;

// An index outside 1 to 7 gives "Engine"; the guns count down, so 1 gives "Gun3".
std::string SlotKind(int slotIndex) {
    switch (slotIndex) {
        case 1: return "Gun3";
        case 2: return "Gun2";
        case 3: return "Gun1";
        case 4: return "Shield";
        case 5: return "System1";
        case 6: return "Reactor";
        case 7: return "System2";
        default: return "Engine";
    }
}

}  // namespace

void EquipmentCell::Describe(Fields<EquipmentCell>& fields) {
    fields.Add("Cell", &EquipmentCell::Cell);
    fields.Add("HoverCell", &EquipmentCell::HoverCell);
    fields.Add("Icon", &EquipmentCell::Icon);
    fields.Add("TypeIcon", &EquipmentCell::TypeIcon);
}

void EquipmentCell::Initialize(EquipmentPtr equipment) {
    Equipment = std::move(equipment);
    SetIcon(Equipment->Slot().Sprite);
    InitTypeIcon();
    AdaptSprite();
}

void EquipmentCell::SetIcon(const std::string& sprName) {
    Icon->Object().SetName(sprName);
    Icon->SetSpriteName(sprName);
}

void EquipmentCell::InitTypeIcon() {
    if (!TypeIcon) return;
    TypeIcon->SetSpriteName("Mark" + SlotKind(Equipment->Slot().SlotIndex));
    TypeIcon->UseNaturalSize();
}

void EquipmentCell::AdaptSprite() {
    Utils::FitUiSprite(*Icon, Cell->Width() - IconMargin, Cell->Height() - IconMargin);
}

}  // namespace Korvane
