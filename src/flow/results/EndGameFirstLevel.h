#pragma once

#include "core/services/ComponentSingleton.h"

namespace Korvane {

/// Whether the level being played is the flight to the station, in the burning ship.
bool IsFirstLevel();

namespace Core::Gameplay {

/// The station at the end of the first level. Once it has scrolled well into view it calls the ship in, and its docking
/// animation ends the level.
class EndGameFirstLevel : public Component, public ComponentSingleton<EndGameFirstLevel> {
public:
    static void Describe(Fields<EndGameFirstLevel>& fields);

    void StartAnimation() const { _timeline->SetActive(true); }
    void OnEndAnimation();

private:
    void OnCreate() override { BecomeInstance(); }
    void OnBecameVisible() override { _isVisible = true; }
    void OnFrame() override;

    Ref<SceneObject> _timeline;
    bool _isVisible = false;
    bool _isPositionReached = false;
};

}  // namespace Core::Gameplay
}  // namespace Korvane
