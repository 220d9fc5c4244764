/*
 * Keeps the super weapon buttons in step with the player's charges. A click only posts a request
 * on the event bus; the count drops when the event of the shot or the shield comes back. Each
 * handler filters the shared events by its own system type and redraws its icons through
 * SetBullets. UISuperWeapons decides once, at creation, which buttons are switched off.
 */
#include "ui/hud/UISuperWeapons.h"

#include "combat/loot/LootShipSystem.h"
#include "combat/systems/ShipSystemsController.h"
#include "core/utils/Utils.h"

namespace Korvane {

void UISuperWeaponHandler::Describe(Fields<UISuperWeaponHandler>& fields) {
    fields.Add("_systemType", &UISuperWeaponHandler::_systemType);
    fields.Add("_magazinIcons", &UISuperWeaponHandler::_magazinIcons);
    fields.Handler("OnClickButton", &UISuperWeaponHandler::OnClickButton);
}

void UISuperWeaponHandler::OnStart() {
    using enum EVENT_TYPE;
    // This list and the cases in OnEvent belong together: a new event needs an entry in both.
    for (const auto type : {UI_INIT_SUPER_WEAPON, PLAYER_GUN_SHOT, PLAYER_USED_SHIELD, PLAYER_GAIN_LOOT_COMPONENT}) {
        EventManager::Instance()->AddListener(type, this);
    }
    // The burning ship of the first level has no lightning.
    if (_systemType == ShipSystemsType::Lighting && Utils::GetActiveSceneIdx() == 1) Object().SetActive(false);
}

// The count is left alone here, so a request that leads to no shot costs no charge on the display.
void UISuperWeaponHandler::OnClickButton() {
    EventManager::Instance()->PostNotification(EVENT_TYPE::TRY_USE_SUPER_WEAPON, this, _systemType);
}

// The shape of param depends on the event: type, count and maximum at indices 0 to 2 for the
// initial state, a bare system type for a shot, and a LootShipSystem for loot.
void UISuperWeaponHandler::OnEvent(EVENT_TYPE eventType, Ref<Component>, const EventParam& param) {
    switch (eventType) {
        case EVENT_TYPE::UI_INIT_SUPER_WEAPON:
            if (param[0].As<ShipSystemsType>() != _systemType) break;
            // Stored before SetBullets, which works out from it how many charges an icon stands
            // for.
            _maxBullets = param[2].As<int>();
            SetBullets(param[1].As<int>());
            break;
        case EVENT_TYPE::PLAYER_GUN_SHOT:
            if (param.As<ShipSystemsType>() == _systemType) SetBullets(_currentBullets - 1);
            break;
        case EVENT_TYPE::PLAYER_USED_SHIELD:
            // The event itself names the system, so param is not read and only the shield's button
            // reacts.
            if (_systemType == ShipSystemsType::EnergyShield) SetBullets(_currentBullets - 1);
            break;
        case EVENT_TYPE::PLAYER_GAIN_LOOT_COMPONENT:
            if (const auto loot = param.AsRef<LootShipSystem>(); loot && loot->SystemType() == _systemType) {
                // Loot cannot overfill the magazine: 4 charges plus 3 with a maximum of 5 gives 5.
                SetBullets(std::min(_currentBullets + loot->Count(), _maxBullets));
            }
            break;
        default: break;
    }
}

// An icon is lit as long as its share has at least one charge left. With 10 charges over 5 icons a
// share is 2, so 5 remaining charges light icons 0, 1 and 2, whose shares begin at 0, 2 and 4.
// With a maximum of 3 over 5 icons the division gives 0 and is raised to 1, so 2 charges light 2
// icons.
void UISuperWeaponHandler::SetBullets(int count) {
    _currentBullets = count;
    const int icons = static_cast<int>(_magazinIcons.size());
    // The division by the number of icons happens inside the loop, so an empty list never reaches
    // it.
    for (int i = 0; i < icons; ++i) {
        // In a magazine with fewer charges than icons, each icon is one charge.
        const int share = std::max(1, _maxBullets / icons);
        _magazinIcons[i]->SetActive(i * share < _currentBullets);
    }
}

void UISuperWeapons::Describe(Fields<UISuperWeapons>& fields) {
    fields.Add("_lighting", &UISuperWeapons::_lighting);
    fields.Add("_ray", &UISuperWeapons::_ray);
    fields.Add("_energyBomb", &UISuperWeapons::_energyBomb);
    fields.Add("_mines", &UISuperWeapons::_mines);
    fields.Add("_energyShield", &UISuperWeapons::_energyShield);
}

void UISuperWeapons::OnCreate() {
    // Only ever switches a button off; one whose system has a prefab at the current level keeps
    // the state it had. ShipSystemsController must exist by the time this component is created.
    const auto hideUnlessOwned = [](ShipSystemsType system, Ref<SceneObject> button) {
        if (!ShipSystemsController::Instance()->GetPrefabByCurrentLevel(system)) button->SetActive(false);
    };
    hideUnlessOwned(ShipSystemsType::Lighting, _lighting);
    hideUnlessOwned(ShipSystemsType::Ray, _ray);
    hideUnlessOwned(ShipSystemsType::EnergyBomb, _energyBomb);
    hideUnlessOwned(ShipSystemsType::Mines, _mines);
    hideUnlessOwned(ShipSystemsType::EnergyShield, _energyShield);
}

}  // namespace Korvane
