/*
 * Checks the table of ship system levels and prices, and then that each further level of the main
 * weapons really deals more damage. The controller answers from the saved levels, which Upgrade
 * raises. A ship is launched anew after each upgrade and fires at a wide target for a fixed time.
 */
#include "combat/guns/GunBase.h"
#include "combat/systems/ShipSystemsController.h"
#include "support/ShipTest.h"

namespace Korvane {
namespace {

using enum ShipSystemsType;
using ShipSystemsTest = ShipTest;

TEST_F(ShipSystemsTest, AnswersForTheSavedLevelEvenBeyondTheTable) {
    const auto systems = ShipSystemsController::Instance();
    const int levels = systems->GetMaxLevelForSystem(Resurrection);
    EXPECT_FALSE(systems->SystemIsOpened(Resurrection));
    EXPECT_EQ(systems->GetDataByCurrentLevel(Resurrection), nullptr);
    EXPECT_GT(systems->GetPriceLevelForSystem(Resurrection, 0), 0);
    // Levels count from 0, so the index equal to their number lies past the last one, and its
    // price is 0.
    EXPECT_EQ(systems->GetPriceLevelForSystem(Resurrection, levels), 0);

    Upgrade(Resurrection, levels - 1);
    EXPECT_FALSE(systems->AllLevelsIsOpened(Resurrection));
    Upgrade(Resurrection);
    EXPECT_TRUE(systems->AllLevelsIsOpened(Resurrection));
    EXPECT_FALSE(systems->AllSystemsHasMaxLevels());

    const auto* last = systems->GetDataByCurrentLevel(Resurrection);
    Upgrade(Resurrection, 5);
    // Five levels past the end still give the last row, the very same pointer, and not null.
    EXPECT_EQ(systems->GetDataByCurrentLevel(Resurrection), last);
}

TEST_F(ShipSystemsTest, EachLevelOfEachMainWeaponHitsHarder) {
    float lastDamage = 0;
    // Compares with the call before it through lastDamage, so the order of calls matters. A gain
    // must exceed 30, so that chance hits don't pass for progress.
    const auto expectStronger = [&](const std::string& what) {
        Launch();
        const auto target = Spawn(
                                "layer: Enemy\nposition: [0, 9]\nBoxCollider: {Size: [20, 2]}\n"
                                "PlayableElement: {MaxHealth: 10000}")
                                ->Get<PlayableElement>();
        RunSeconds(8);
        const float damage = target->MaxHealth - target->Health();
        EXPECT_GT(damage, lastDamage + 30) << what;
        lastDamage = damage;
    };

    expectStronger("the bare ship");
    // Levels are kept from one system to the next, so each measurement includes all upgrades made
    // before it.
    for (const auto system : {MainWeapon, Rockets, PlasmaGun}) {
        while (!ShipSystemsController::Instance()->AllLevelsIsOpened(system)) {
            Upgrade(system);
            expectStronger(
                fmt::format("system {}, level {}", int(system), SaveData::Instance().GetLevelShipSystem(system)));
        }
    }
    // Further levels must replace the Rockets gun, not add another beside it.
    EXPECT_EQ(std::ranges::count(PlayerShip()->Guns, Rockets, [](const auto& gun) { return gun->SystemType(); }), 1);
}

}  // namespace
}  // namespace Korvane
