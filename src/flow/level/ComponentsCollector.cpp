/*
 * Sorts each collected component, as its signal arrives, into the ship's tally or the station's.
 */
#include "flow/level/ComponentsCollector.h"

#include "core/events/SignalProvider.h"

namespace Korvane {

void ComponentsCollector::OnStart() {
    SignalProvider::OnBluebprintComponentCollectedSignal().AddListener(this,
                                                                       &ComponentsCollector::OnComponentCollected);
}

void ComponentsCollector::OnComponentCollected(int idx, bool byShip) {
    if (byShip) {
        ++CollectedByShip.at(idx);
    } else if (_stationShare.CountsNext()) {
        // The share is consulted only for pickups the ship did not make.
        ++CollectedByStation.at(idx);
    }
}

}  // namespace Korvane
