/*
 * Stacks a row's pictures above the list's background and shows the highlight while the pointer is
 * over the row.
 */
#include "ui/widgets/PopuplistItem.h"

namespace Korvane {

void PopuplistItem::Describe(Fields<PopuplistItem>& fields) {
    fields.Add("HoverSprite", &PopuplistItem::HoverSprite);
    fields.Add("SeparatorSprite", &PopuplistItem::SeparatorSprite);
    fields.Add("Label", &PopuplistItem::Label);
}

void PopuplistItem::AdjustDepth(int backgroundDepth) {
    Label->Depth = SeparatorSprite->Depth = backgroundDepth + 1;
    // For a background at 5, the label and separator get 6 and the highlight 7.
    HoverSprite->Depth = backgroundDepth + 2;
}

void PopuplistItem::OnStart() {
    // The last of the siblings has no row after it to be separated from.
    if (Object().SiblingIndex() == Object().Parent()->ChildCount() - 1) HideSeparator();
}

void PopuplistItem::OnHover(bool isOver) {
    IsSelected = isOver;
    HoverSprite->Object().SetActive(isOver);
}

}  // namespace Korvane
