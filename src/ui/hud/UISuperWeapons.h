#pragma once

#include <vector>

#include "core/events/EventManager.h"
#include "core/records/ShipSystemsType.h"

namespace Korvane {

/// A super weapon's button. It asks the ship to fire, and keeps count of the charges from what the event bus tells.
class UISuperWeaponHandler : public Component, public IListener {
public:
    static void Describe(Fields<UISuperWeaponHandler>& fields);

    void OnClickButton();
    void OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) override;

private:
    void OnStart() override;

    void SetBullets(int count);

    ShipSystemsType _systemType = ShipSystemsType::Lighting;
    /// Each stands for an equal, whole share of the magazine.
    std::vector<Ref<SceneObject>> _magazinIcons;
    int _currentBullets = 0;
    int _maxBullets = 0;
};

/// Holds the five buttons, and switches off those of the weapons that the player does not own.
class UISuperWeapons : public Component {
public:
    static void Describe(Fields<UISuperWeapons>& fields);

private:
    void OnCreate() override;

    Ref<SceneObject> _lighting;
    Ref<SceneObject> _ray;
    Ref<SceneObject> _energyBomb;
    Ref<SceneObject> _mines;
    Ref<SceneObject> _energyShield;
};

}  // namespace Korvane
