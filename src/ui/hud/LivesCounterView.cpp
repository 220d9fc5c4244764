/*
 * Shows the ship's lives as a row of icons. A routine started with the component looks for the
 * ship, subscribes to its revive and add-life signals, and copies the sample icon; from then on
 * the signals only switch the copies on or off.
 */
#include "ui/hud/LivesCounterView.h"

#include "combat/ship/Ship.h"
#include "engine/widgets/layout/Grid.h"
#include "flow/game/GameManager.h"

namespace Korvane {

// The search for the ship runs once, half a second after the start, and the icons are made only if
// it succeeds.
Routine LivesCounterView::WatchShip() {
    if (!GameManager::Instance()->IsCampaignMode()) {
        Object().Destroy();
        co_return;
    }
    co_await Seconds(0.5f);

    // A ship that waits to be revived is switched off.
    _ship = World::FindComponent<Ship>(Search::IncludeInactive);
    if (!_ship) co_return;
    _ship->OnRevivedSignal.AddListener(this, &LivesCounterView::Refresh);
    _ship->OnAddLivesSignal.AddListener(this, &LivesCounterView::Refresh);
    CreateIcons();
}

void LivesCounterView::CreateIcons() {
    // The sample is child 0, so it has to be taken before the copies join it under the same
    // parent, and destroyed only after the last copy is made.
    SceneObject& sample = Object().Child(0);
    for (int i = 0; i < _ship->Lives(); ++i) _icons.push_back(Instantiate(sample, Object()));
    sample.SetActive(false);
    sample.Destroy();
    Refresh();
    Object().Get<Grid>()->Reposition();
}

void LivesCounterView::Refresh() {
    // With three icons and one life left, only icon 0 stays on.
    for (int i = 0; i < std::ssize(_icons); ++i) _icons[i]->SetActive(i < _ship->Lives());
}

}  // namespace Korvane
