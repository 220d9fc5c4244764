#pragma once

#include "core/Prelude.h"
#include "flow/results/StationShare.h"

namespace Korvane {
class MateriaCounterView;
}

namespace Korvane::Core::Gameplay::Collectors {

/// Counts the materia of one level and keeps the HUD's counter up to date.
class MateriaCollector : public Tracked {
public:
    explicit MateriaCollector(Ref<MateriaCounterView> view);

    int Collected() const { return _collected; }
    void Dispose();

private:
    void OnMateriaCollected(bool byShip);

    Ref<MateriaCounterView> _view;
    int _initial = 0;
    int _collected = 0;
    StationShare _stationShare;
};

}  // namespace Korvane::Core::Gameplay::Collectors
