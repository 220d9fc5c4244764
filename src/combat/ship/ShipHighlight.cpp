/*
 * Switches its object on or off by the player's setting, at the start and at each highlight
 * signal.
 */
#include "combat/ship/ShipHighlight.h"

#include "core/events/SignalProvider.h"
#include "core/settings/UserSettings.h"

namespace Korvane {

void ShipHighlight::OnStart() {
    SignalProvider::UpdateShipHighlightSignal().AddListener(this, &ShipHighlight::ApplySetting);
    ApplySetting();
}

void ShipHighlight::ApplySetting() { Object().SetActive(UserSettings::Instance().UseShipHighlight); }

}  // namespace Korvane
