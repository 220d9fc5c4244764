#include "flow/results/MateriaCollector.h"

#include "core/events/SignalProvider.h"
#include "core/player/PlayerDataFasade.h"
#include "core/services/ServiceLocator.h"
#include "core/utils/SaturatingAdd.h"
#include "ui/hud/MateriaCounterView.h"

namespace Korvane::Core::Gameplay::Collectors {

MateriaCollector::MateriaCollector(Ref<MateriaCounterView> view)
    : _view(view), _initial(Service<PlayerDataFasade>().GetMateria()) {
    _view->Initialize(_initial);
    SignalProvider::OnMateriaCollectedSignal().AddListener(this, &MateriaCollector::OnMateriaCollected);
}

void MateriaCollector::Dispose() { SignalProvider::OnMateriaCollectedSignal().RemoveListeners(this); }

void MateriaCollector::OnMateriaCollected(bool byShip) {
    if (!byShip && !_stationShare.CountsNext()) return;
    // The stored materia may stand at the top of int already; the counter stops there, as the store does.
    _collected = SaturatingAdd(_collected, 1);
    _view->UpdateCount(SaturatingAdd(_initial, _collected));
}

}  // namespace Korvane::Core::Gameplay::Collectors
