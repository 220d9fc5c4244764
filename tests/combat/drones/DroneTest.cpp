/*
 * Plays the wingman and medic drones through a simulated range and judges them by what shows
 * outside: distance to the ship, gun state, health lost or regained. A drone has left when its
 * reference turns null.
 */
#include <gmock/gmock.h>

#include "combat/drones/DroneFlight.h"
#include "support/ArsenalTest.h"

namespace Korvane {

namespace {

using DroneTest = ArsenalTest;
constexpr Vec2 Base{4, -25};

TEST_F(DroneTest, AWingmanEscortsShootsOnlyAtTargetsAndGoesHome) {
    const auto ship = EnterRange();
    const auto drone = Place("Drones/Wingman", Base);
    RunSeconds(3);
    EXPECT_LT(Distance(drone->Position(), ShipPlace), 6);
    EXPECT_FALSE(drone->Get<GunBase>()->IsActive);

    const auto target = Target({5, 0});
    RunSeconds(4);
    EXPECT_GT(Lost(target), 20);
    target->Dispose();
    RunFrames(3);
    EXPECT_FALSE(drone->Get<GunBase>()->IsActive);

    EXPECT_TRUE(RunUntil([&] { return !drone; }, 5));
    // The ship's entry has to outlive the drone with its count back at zero, as at() is a lookup
    // that needs the key to exist.
    EXPECT_EQ(FollowerDroneAspect::TargetedShips().at(ship->Object().Id()), 0);
}

TEST_F(DroneTest, AMedicRepairsOnceAndLeaves) {
    const auto ship = EnterRange();
    ship->SetCurrentHealth(1);
    const auto drone = Place("Drones/Medic", Base);
    ASSERT_TRUE(RunUntil([&] { return Lost(ship) == 0; }, 8));
    RunSeconds(0.3f);
    // This second wound comes after the repair is complete, so health still at 1 when the drone
    // goes proves it did not heal twice.
    ship->SetCurrentHealth(1);
    EXPECT_TRUE(RunUntil([&] { return !drone; }, 3));
    EXPECT_EQ(ship->Health(), 1);
}

TEST_F(DroneTest, AFollowerWithoutAShipSaysSo) {
    EnterRange();
    Level()->PlayersShips.clear();
    Place("Drones/Wingman", Base);
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Ship not found for Assist Drone"));
}

}  // namespace

}  // namespace Korvane
