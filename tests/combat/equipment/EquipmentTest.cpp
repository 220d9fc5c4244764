/*
 * Builds a small item catalogue with matching prefabs, fits items into the slots of the saved
 * player and launches a ship to see what they turn into. The fixture's constructor provides the
 * content before a test runs, and Fit() writes the save data that Launch() then picks up, so
 * fitting comes first. The tests follow guns, reactor energy and shields through firing, reviving
 * and taking hits.
 */
#include "combat/equipment/EquipmentReactor.h"
#include "combat/equipment/EquipmentShield.h"
#include "combat/equipment/InitializeShipEquipmentCommand.h"
#include "combat/guns/PlayerGun.h"
#include "combat/projectiles/ProjectileBase.h"
#include "engine/physics/Collider.h"
#include "support/ShipTest.h"

namespace Korvane {
namespace {

class EquipmentTest : public ShipTest {
protected:
    // The numeric values are the item ids: they appear in the catalogue, in the prefab names Item0
    // to Item4 and in the save data, so reordering the list changes all three together.
    enum Item { Engine, WingGun, Shield, System, Reactor };

    EquipmentTest() {
        std::string items;
        // Registers one item twice, as a prefab and as a JSON record; PrefabName ties the two
        // together. The doubled braces are format escapes, and the comma is left out before the
        // first record.
        const auto add = [&](Item id, int slot, const char* attributes, const std::string& yaml) {
            Provide(fmt::format("Equipment/Item{}", int(id)), yaml);
            items += fmt::format(R"({}{{"_data": {{"Id": {}, "IngameAttributes": [{}],
                "Slot": {{"Sprite": "Items/Aegis", "SlotIndex": {}, "Offset": 50, "PrefabName": "Item{}"}}}}}})",
                                 items.empty() ? "" : ",", int(id), attributes, slot, int(id));
        };
        add(Engine, 0, "", "from: Equipment/Base/Engine\nSpriteRenderer: {Sprite: Ship/Mounts/IonDrive}");
        add(WingGun, 2, R"({"Attribute": "Attack", "Value": 18})",
            "from: Equipment/Base/Gun\nSpriteRenderer: {Sprite: Ship/Mounts/TwinBlasters}\n"
            "PlayerGun: {ShootDelay: 0.5, Projectiles: {Prefab: Shots/Player/Bolt1, Damage: 1}}");
        add(Shield, 4, R"({"Attribute": "Shield", "Value": 30})", "from: Equipment/Base/Shield");
        add(System, 5, "",
            "from: Equipment/Base/System\nPlayerGun: {_systemType: Mines, ShootDelay: 0.5, EnergyRequirements: 30, "
            "Projectiles: {Prefab: Salvo, Amount: 3, SpawnDelay: 0.2}}");
        add(Reactor, 6,
            R"({"Attribute": "ReactorCapacity", "Value": 50}, {"Attribute": "ReactorRegeneration", "Value": 4})",
            "from: Equipment/Base/Reactor");
        Provide("Salvo", "ProjectileBase: {}");
        ContentFiles::Provide("items.json", fmt::format(R"({{"Equipments": [{}]}})", items));
    }

    // Has to run before Launch(), since the slots are read from the save data.
    static void Fit(int slot, Item item) { SaveData::Instance().GetPlayerData(0).Equipped[slot] = item; }

    // Matching the clone's name keeps projectiles of other guns out of the count.
    static long SalvoShots() {
        return std::ranges::count(World::FindComponents<ProjectileBase>(), "Salvo(Clone)",
                                  [](const auto& shot) { return shot->Object().Name(); });
    }
};

TEST_F(EquipmentTest, FittedItemsBecomePartsOfTheShipUnlessInTheWrongSlot) {
    Fit(0, Engine);
    Fit(2, WingGun);
    // The reactor's own slot is 6, so in slot 7 it must be ignored.
    Fit(7, Reactor);
    const auto ship = Launch();

    EXPECT_TRUE(ship->Engine());
    EXPECT_FALSE(ship->Reactor());
    // The catalogue's Offset of 50 becomes 0.5 in the ship's local space.
    EXPECT_EQ(ship->Guns.back()->Object().LocalPosition(), Vec2(0, 0.5f));
    // Outside the arena the prefab's Damage of 1 counts, not the item's Attack of 18.
    EXPECT_EQ(ship->Guns.back()->GetDamage(), 1);
    // The hull, the engine and the two guns of the pair.
    EXPECT_EQ(ship->CachedCollider().As<PolygonCollider>()->Paths().size(), 4u);
}

TEST_F(EquipmentTest, InTheArenaEveryGunDealsTheShipsTotalAttack) {
    const auto ship = Launch();
    GameManager::Instance()->Mode = GameManager::GameMode::Arena;
    // The position in the list is the slot: WingGun stands at index 2, after two places filled
    // with -1.
    InitializeShipEquipmentCommand(ship, {-1, -1, WingGun}).Execute();

    for (const auto& gun : {ship->Guns.front(), ship->Guns.back()})
        EXPECT_FLOAT_EQ(gun->GetDamage() / gun->ShootDelay, 20);
}

TEST_F(EquipmentTest, AnEnergyWeaponPaysOncePerSalvoAndComplainsWhenItCannot) {
    Fit(5, System);
    Fit(6, Reactor);
    const auto ship = Launch();
    int complaints = 0;
    ship->Reactor()->OnEnergyNotEnoughtSignal.AddListener(this, [&] { ++complaints; });
    EXPECT_EQ(ship->GetSystem(ShootMode::Alternative1), ship->Guns.back());

    Request(ShipSystemsType::Mines);
    // The 30 for the salvo is taken from the capacity of 50 at the request, before the first shot
    // exists.
    EXPECT_FLOAT_EQ(ship->Reactor()->EnergyLevel(), 20);
    // The waits add up, so the counts are read at 0, 0.1, 0.3 and 1 second, between launches that
    // are 0.2 apart.
    for (auto [wait, shots] : {std::pair{0.f, 0}, {0.1f, 1}, {0.2f, 2}, {0.7f, 3}}) {
        RunSeconds(wait);
        EXPECT_EQ(SalvoShots(), shots);
    }

    // After a second of regeneration at 4 the level is about 24, still below 30, so this request
    // is refused and adds no shots.
    Request(ShipSystemsType::Mines);
    RunSeconds(1);
    EXPECT_EQ(complaints, 1);
    EXPECT_EQ(SalvoShots(), 3);
}

TEST_F(EquipmentTest, TheReactorStillRegeneratesAfterARevive) {
    Fit(6, Reactor);
    Upgrade(ShipSystemsType::Resurrection);
    const auto ship = Launch();
    // The reactor is drained before the death, so taking the full 50 afterwards proves that the
    // revive refilled it. That leaves zero, and one second at 4 per second gives the final 4.
    ship->Reactor()->SetEnergy(0);
    ship->Kill();
    ASSERT_TRUE(RunUntil([&] { return ship->IsAlive(); }, 5));

    EXPECT_TRUE(ship->Reactor()->DecEnergy(50));
    RunSeconds(1);
    EXPECT_NEAR(ship->Reactor()->EnergyLevel(), 4, 0.1);
}

TEST_F(EquipmentTest, TheEnergyShieldWorksBesideAShieldItem) {
    Fit(4, Shield);
    Upgrade(ShipSystemsType::EnergyShield);
    const auto ship = Launch();
    const auto warning = ship->EnergyShield()->Object().FindChild("Warning");
    EXPECT_EQ(ship->Shield()->CurrentValue(), 30);

    Request(ShipSystemsType::EnergyShield);
    RunSeconds(1.9f);
    // The warning is still off at 1.9 seconds and on at 2.9, while the energy shield keeps
    // absorbing hits.
    EXPECT_FALSE(warning->IsActiveSelf());
    RunSeconds(1);
    EXPECT_TRUE(warning->IsActiveSelf());
    ship->Hit(10);
    EXPECT_EQ(ship->HealthProgress(), 1);

    RunSeconds(0.2f);
    Request(ShipSystemsType::EnergyShield);
    ship->Hit(10);
    EXPECT_LT(ship->HealthProgress(), 1) << "its one charge is spent";
}

}  // namespace
}  // namespace Korvane
