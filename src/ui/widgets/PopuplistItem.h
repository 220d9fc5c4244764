/*
 * Holds one row's pictures and its selected flag, which hover events switch together with the
 * highlight.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/widgets/input/InterfaceListener.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/text/Label.h"

namespace Korvane {

/// A row of an open popup list.
class PopuplistItem : public Component, public InterfaceListener {
public:
    static void Describe(Fields<PopuplistItem>& fields);

    bool IsSelected = false;
    Ref<Picture> HoverSprite;
    Ref<Picture> SeparatorSprite;
    Ref<Engine::Label> Label;

    void HideSeparator() { SeparatorSprite->Object().SetActive(false); }
    void AdjustDepth(int backgroundDepth);

private:
    // Takes the same path as a pointer that leaves, so the flag and the highlight start out in
    // agreement.
    void OnCreate() override { OnHover(false); }
    void OnStart() override;
    void OnHover(bool isOver) override;
};

}  // namespace Korvane
