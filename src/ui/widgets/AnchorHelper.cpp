/*
 * Sets the anchor's offset whenever it is enabled, treating an unset side as the centre; without
 * settings it logs an error and changes nothing.
 */
#include "ui/widgets/AnchorHelper.h"

#include "engine/widgets/layout/Anchor.h"

namespace Korvane {

void AnchorHelper::OnEnable() {
    if (!_settingsContainer) {
        Log::Error("No settings provided for AnchorHelper on {}", Object().Name());
        return;
    }
    const auto anchor = Object().Get<Anchor>();
    anchor->Offset = -DirectionOf(anchor->Side.value_or(AnchorSide::Center)) * _settingsContainer->Settings.PixelOffset;
}

}  // namespace Korvane
