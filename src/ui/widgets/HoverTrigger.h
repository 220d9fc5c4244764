#pragma once

#include "core/Prelude.h"
#include "engine/widgets/input/InterfaceListener.h"

namespace Korvane {

/// Brings the hover wave to its button.
class HoverTrigger : public Component, public InterfaceListener {
private:
    void OnHover(bool isOver) override;
    void OnDragOver(bool isOver) override;
    void OnPress(bool) override { SnapSprite(); }
    void OnClick() override { SnapSprite(); }

    void SnapSprite();
};

}  // namespace Korvane
