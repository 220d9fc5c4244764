#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/services/ComponentSingleton.h"

namespace Engine {
class Typewriter;
}

namespace Korvane {

class ScrollableController;
class Ship;
class ShipUIController;

/// The tutorial's script: a typed welcome, the HUD piece by piece, three rounds of drones, and a short flight home.
class TutorialController : public Component, public ComponentSingleton<TutorialController> {
public:
    static void Describe(Fields<TutorialController>& fields);

    Ref<SceneObject> IntroPanel;
    Ref<Typewriter> Typer;
    float IntroMessageDelay = 1;
    /// Seconds between messages, and how long each stays.
    float UIDelay = 2;

    Ref<Template> DronePrefab;
    float DronesYPos = 9;
    /// How long a new drone is immune, and how long the messages about the drones stay.
    float DronesShieldDelay = 2;
    int FirstWaveAmount = 5;
    int SecondWaveAmount = 7;

    Ref<ScrollableController> Scroller;
    /// The flight ends when the scroller has come down to this height.
    float EndGameScrollPos = 0;

    void Initialize(const std::vector<Ref<Ship>>& ships);
    /// Fades the welcome out and begins the lesson.
    void OnInroMsgDone();

    void OnTutorialNotification2();
    void OnTutorialNotification3();
    void OnTutorialNotification4();
    void OnTutorialNotification5();
    void OnTutorialNotification6();
    void OnTutorialNotification7();

private:
    enum class Guns { Off, On };

    void OnCreate() override { BecomeInstance(); }

    void TypeIntro();
    Routine Teach();
    Routine IntroduceHud();
    /// Ends when the whole row has been shot down.
    Routine FightDrones(int amount, Guns guns, int message);
    Routine FlyHome();

    void SpawnDrone(Vec2 pos, Callback<> onKilled, Guns guns);
    static void ShowMessage(int number, float seconds);

    Ref<Ship> _ship;
    Ref<ShipUIController> _uiController;
    int _dronesLeft = 0;
};

}  // namespace Korvane
