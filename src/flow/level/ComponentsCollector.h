#pragma once

#include "core/Prelude.h"
#include "core/records/ComponentCounts.h"
#include "flow/results/StationShare.h"

namespace Korvane {

/// Counts the blueprint components collected in one level, by kind.
class ComponentsCollector : public Component {
public:
    ComponentCounts CollectedByShip{};
    ComponentCounts CollectedByStation{};

    void OnComponentCollected(int idx, bool byShip);

private:
    void OnStart() override;

    StationShare _stationShare;
};

}  // namespace Korvane
