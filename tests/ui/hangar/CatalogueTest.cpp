/*
 * Checks the item catalogue against the assets and against the fight itself. One test asks for the
 * pictures, texts, blueprint and template that each item's names lead to; the other flies each
 * weapon against a wall and compares the damage per second with the attack the item states.
 */
#include "combat/equipment/EquipmentControllerBase.h"
#include "combat/guns/GunBase.h"
#include "core/catalogue/BlueprintsDatabase.h"
#include "core/catalogue/Items.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/text/Localization.h"
#include "support/ShipTest.h"

namespace Korvane {
namespace {

using CatalogueTest = ShipTest;

// Engines count as weapons: they hurt what is behind the ship.
bool IsWeapon(const ShipEquipment& item) {
    return item.IsType(EquipmentType::Gun) || item.IsType(EquipmentType::Engine);
}

TEST_F(CatalogueTest, EveryItemHasItsPicturesTextsBlueprintAndTemplate) {
    for (const EquipmentPtr& item : Items::Instance().Equipments) {
        SCOPED_TRACE(item->NameKey());
        // Required and not merely looked up, as the icon's name is used below.
        const auto icon = Assets::Require<Sprite>(item->Slot().Sprite);
        EXPECT_TRUE(Assets::Find<Sprite>("Blueprint" + item->Slot().Sprite));
        // An equality, so a mount picture for an item that is no weapon fails as well.
        EXPECT_EQ(bool(Assets::Find<Sprite>("Ship/Mounts/" + icon->Name())), IsWeapon(*item));
        EXPECT_TRUE(Localization::Has(item->NameKey() + "Title"));
        EXPECT_TRUE(Localization::Has(item->NameKey() + "Description"));
        EXPECT_TRUE(BlueprintsDatabase::Instance().GetByItemId(item->Id()));
        const auto equipment = Assets::Find<Template>("Equipment/" + item->Slot().PrefabName);
        EXPECT_TRUE(equipment && equipment->Root().Get<EquipmentControllerBase>());
    }
}

TEST_F(CatalogueTest, EveryWeaponDealsItsAttackInFlight) {
    constexpr float Seconds = 30;
    // Loops over a copy, so the loop holds whatever the relaunch inside it does to the catalogue.
    for (const EquipmentPtr& item : std::vector(Items::Instance().Equipments)) {
        if (!IsWeapon(*item)) continue;
        Relaunch();
        // Fitted between the relaunch and the launch, so that the ship takes off with it.
        SaveData::Instance().GetPlayerData(0).Equipped[item->Slot().SlotIndex] = item->Id();
        const auto ship = Launch();
        const auto fitted = ship->Object().GetInChildren<EquipmentControllerBase>();
        ASSERT_TRUE(fitted) << item->NameKey();
        for (const auto& gun : ship->Object().GetAllInChildren<GunBase>()) {
            // Silences the ship's other guns, so that the wall loses health to the tested item
            // alone.
            if (!gun->Object().IsInside(fitted->Object())) gun->SetDamage(0);
        }

        // A wall that no shot can miss, just clear of the ship.
        const auto wall = Spawn(R"(
layer: Enemy
Body: {IsKinematic: true}
BoxCollider: {Size: [20, 2]}
MovableEnemy: {MaxHealth: 100000})");
        // An engine gets the wall below the ship, a gun above it.
        wall->SetPosition(ship->Object().Position() + Vec2(0, item->IsType(EquipmentType::Engine) ? -4 : 5));
        // Lets the first shots arrive, so that their flight time does not lower the average.
        RunSeconds(2);
        const float before = wall->Get<PlayableElement>()->Health();
        RunSeconds(Seconds);
        const float attack = item->ValueOf(ShipIngameAttribute::Attack);
        // Averaged over 30 seconds with 8 % to spare: an attack of 50 may measure 46 to 54.
        EXPECT_NEAR((before - wall->Get<PlayableElement>()->Health()) / Seconds, attack, attack * 0.08f)
            << item->NameKey();
    }
}

}  // namespace
}  // namespace Korvane
