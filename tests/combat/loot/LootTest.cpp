/*
 * Kills enemies in an empty level and checks which loot handlers leave a pickup behind and what
 * collecting it does. A test first calls Offer, which writes the handler files, names them in a
 * LootController and only then enters the level. KillAnEnemy and Collect then drive the play, and
 * Pickups reads the result from the world. Both actions run frames before they return, so
 * assertions can follow them directly.
 */
#include "combat/enemies/EnemyBase.h"
#include "combat/loot/LootComponent.h"
#include "combat/ship/Ship.h"
#include "core/events/SignalProvider.h"
#include "support/LevelTest.h"

namespace Korvane {

namespace {

class LootTest : public LevelTest {
protected:
    /// A level whose every roll succeeds, with handlers given as "Type: {fields" and a certain chance.
    void Offer(const std::vector<std::string>& handlers) {
        std::string names;
        for (const std::string& handler : handlers) {
            // The number is the length of the text so far, not a count, but it still differs for
            // each handler: first Handler0, then Handler9 once "Handler0," has been added.
            const std::string name = fmt::format("Handler{}", names.size());
            // Callers leave the brace of their handler open, because the chance and the closing
            // brace are added here.
            ContentFiles::Provide(name + ".data.yaml", handler + ", _chanceOnEnemyDied: 100}");
            names += name + ",";
        }
        Provide("LootController", "LootController: {_chanceForLoot: 100, _lootHandlers: [" + names + "]}");
        EnterEmptyLevel();
    }

    void KillAnEnemy(bool canSpawnLoot = true) {
        const auto enemy =
            Spawn("{position: [8, 15], EnemyBase: {MateriaAmountOnDeath: {Min: 0, Max: 0}}}")->Get<EnemyBase>();
        enemy->CanSpawnLoot = canSpawnLoot;
        enemy->Kill();
        RunFrames();
    }

    void Collect() {
        // A pickup must already be out, since at(0) throws on an empty list.
        Pickups().at(0)->Object().SetPosition(PlayerShip()->Object().Position());
        RunFrames(4);
    }

    static std::vector<Ref<LootComponent>> Pickups() { return World::FindComponents<LootComponent>(); }
};

TEST_F(LootTest, EachHandlerKeepsOnePickupOutAndLockedSystemsDropNothing) {
    Offer({"LootShipSystem: {_lootPrefab: Loot/Pickups/ChargeRay, _systemType: Ray",
           "LootMateria: {_lootPrefab: Loot/Pickups/Materia, _count: 3"});
    int materia = 0;
    // Adding the bool counts only materia that the ship collected, so _count: 3 must bring three
    // signals.
    SignalProvider::OnMateriaCollectedSignal().AddListener(Level().Get(), [&](bool byShip) { materia += byShip; });

    KillAnEnemy(false);
    EXPECT_EQ(Pickups().size(), 0u);
    KillAnEnemy();
    KillAnEnemy();
    // Two kills leave one pickup: the materia waits for collection, and the Ray handler gives
    // nothing because Ray was never upgraded.
    EXPECT_EQ(Pickups().size(), 1u);
    Collect();
    EXPECT_EQ(materia, 3);
    KillAnEnemy();
    EXPECT_EQ(Pickups().size(), 1u);
}

TEST_F(LootTest, OnlyCollectingGrantsABoosterAndJustOne) {
    Provide("Boost", "{}");
    Offer(
        {"LootBoosterGuns: {_lootPrefab: Loot/Pickups/ChargeRay, _systemType: DamageGunBooster, _prefabBooster: "
         "Boost"});
    KillAnEnemy();
    // Destroying the pickup is not collecting it, so no booster may appear.
    Pickups().at(0)->Object().Destroy();
    RunFrames();
    EXPECT_FALSE(World::Find("Boost(Clone)"));

    KillAnEnemy();
    Collect();
    KillAnEnemy();
    EXPECT_EQ(Pickups().size(), 0u) << "one is in play";
    World::Find("Boost(Clone)")->Destroy();
    RunFrames();
    EXPECT_FALSE(World::Find("Boost(Clone)"));
}

TEST_F(LootTest, ARepairKitDropsOnlyForABadlyHurtShip) {
    Offer({"LootRepair: {_lootPrefab: Loot/Pickups/Repair, _armorPercent: 25, _addedHP: 10"});
    const auto ship = PlayerShip();
    // 30 percent is just above the handler's 25, so this kill drops nothing.
    ship->SetCurrentHealth(ship->MaxHealth * 0.3f);
    KillAnEnemy();
    EXPECT_EQ(Pickups().size(), 0u);

    ship->SetCurrentHealth(5);
    KillAnEnemy();
    KillAnEnemy();
    EXPECT_EQ(Pickups().size(), 1u);
    Collect();
    // 5 health plus _addedHP of 10 gives 15.
    EXPECT_FLOAT_EQ(ship->Health(), 15);
}

}  // namespace

}  // namespace Korvane
