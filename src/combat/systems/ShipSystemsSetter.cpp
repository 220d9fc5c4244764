/*
 * Equips a ship as it is created, from the level data that the controller gives for each system.
 * Weapons and the energy shield come as templates that are instantiated at _gunsSpawnPoint, while
 * armour and lives are plain numbers. A system without data is skipped, except that lives are then
 * set to 0.
 */
#include "combat/systems/ShipSystemsSetter.h"

#include "combat/equipment/EquipmentShield.h"
#include "combat/guns/PlayerGun.h"
#include "combat/ship/Ship.h"
#include "combat/systems/ShipSystemsController.h"

namespace Korvane {

using enum ShipSystemsType;

void ShipSystemsSetter::Describe(Fields<ShipSystemsSetter>& fields) {
    fields.Add("_gunsSpawnPoint", &ShipSystemsSetter::_gunsSpawnPoint);
}

void ShipSystemsSetter::OnCreate() {
    // Both references come first, because every registration below goes through them.
    _ship = Object().Get<Ship>();
    _shipSystemsController = ShipSystemsController::Instance();

    for (const auto type : {MainWeapon, Rockets, PlasmaGun, Lighting, Ray, EnergyBomb, Mines}) RegisterGuns(type);
    if (const auto* armor = _shipSystemsController->GetDataByCurrentLevel(Armor))
        _ship->RegisterHealth(armor->ExtraValue);
    const auto* lives = _shipSystemsController->GetDataByCurrentLevel(Resurrection);
    // The cast drops any fraction: an ExtraValue of 2.9 gives 2 lives.
    _ship->SetLives(lives ? static_cast<int>(lives->ExtraValue) : 0);
    RegisterEnergyShield();
}

void ShipSystemsSetter::RegisterGuns(ShipSystemsType type) {
    const auto* level = _shipSystemsController->GetDataByCurrentLevel(type);
    if (!level || !level->Prefab) return;

    // One prefab may carry several guns. Each gets the full counts, not a share: with
    // DefaultCountBullets at 10, two guns get 10 each.
    for (const auto& gun : Instantiate(level->Prefab, _gunsSpawnPoint)->GetAllInChildren<PlayerGun>()) {
        gun->SetSystemType(type);
        gun->SetDefaultCountBullets(level->DefaultCountBullets);
        gun->SetMaxCountBullets(level->MaxCountBullets);
        gun->SetEndlessBullets(level->EndlessBulletss);
        _ship->RegisterGun(gun);
    }
}

void ShipSystemsSetter::RegisterEnergyShield() {
    const auto* level = _shipSystemsController->GetDataByCurrentLevel(EnergyShield);
    if (!level || !level->Prefab) return;

    const auto shield = Instantiate(level->Prefab, _gunsSpawnPoint)->Get<EquipmentShield>();
    shield->SetCurrentBullets(level->DefaultCountBullets);
    shield->SetMaxUsability(level->MaxCountBullets);
    shield->SetVisibileDuration(level->ExtraValue);
    shield->InitNew(_ship);
    _ship->SetEnergyShield(shield);
}

}  // namespace Korvane
