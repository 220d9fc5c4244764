#pragma once

#include "core/Prelude.h"
#include "flow/results/StationShare.h"

namespace Korvane::Core::Gameplay::Collectors {

/// Counts the materia of one level and keeps the HUD's counter up to date.
class MateriaCollector : public Tracked {
public:
    /// `view` is the object that carries the HUD's materia counter.
    explicit MateriaCollector(Ref<SceneObject> view);

    int Collected() const { return _collected; }
    void Dispose();

private:
    void OnMateriaCollected(bool byShip);

    Ref<SceneObject> _view;
    int _initial = 0;
    int _collected = 0;
    StationShare _stationShare;
};

}  // namespace Korvane::Core::Gameplay::Collectors
