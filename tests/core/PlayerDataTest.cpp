/*
 * Checks the player's part of the campaign: catalogue lookups, blueprints, fitted and stored
 * equipment, materia and components, ship system levels and the cursor's colour. Many tests change
 * the data through Fasade and compare it with the player in SaveData, or the reverse, so both have
 * to work on the same data.
 */
#include <limits>

#include "core/catalogue/Items.h"
#include "core/player/CampaignPlayerDataFasade.h"
#include "core/records/SaveData.h"
#include "core/records/ShipSystemsType.h"
#include "core/settings/UserSettings.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerDataTest : public ServicesTest {
protected:
    // The ids, slots and unlock levels expected below are those of the small catalogues.
    PlayerDataTest() { UseSmallCatalogues(); }

    static PlayerData& Player() { return SaveData::Instance().GetPlayerData(0); }

    Core::Lobby::PlayeDataLocation::CampaignPlayerDataFasade Fasade;
    Tracked Screen;
};

TEST_F(PlayerDataTest, TheCataloguesAreLookedUpById) {
    EXPECT_EQ(Items::Instance().GetById(87)->ToString(),
              "ShipEquipment. NameKey Reactor, Id 87, Type Reactor, SlotIndex 5, Attributes [AttributeContainer. "
              "Attribute ReactorCapacity, Value 50, AttributeContainer. Attribute ReactorRegeneration, Value 1.5]");
    EXPECT_EQ(Items::Instance().GetById(20)->NameKey(), "Gun") << "the first of two with one id";
    // An unknown id gives an empty result and does not throw.
    EXPECT_FALSE(Items::Instance().GetById(-1));

    const auto& blueprints = BlueprintsDatabase::Instance();
    EXPECT_EQ(blueprints.GetByItemId(20)->Components.at(1).Position, 5);
    EXPECT_THAT(blueprints.GetByUnlockLevel(2), ElementsAre(blueprints.GetByItemId(20), blueprints.GetByItemId(87)));
    EXPECT_THAT(blueprints.GetByUnlockLevel(3), IsEmpty());
}

TEST_F(PlayerDataTest, ABlueprintIsGrantedOnlyOnce) {
    Fasade.MarkBlueprintCreated(*BlueprintsDatabase::Instance().GetByItemId(20));
    SaveData::Instance().ClearNewBlueprints();
    for (int id : {20, 87, 5, 5}) Player().AddBlueprint(id);
    // 20 is refused because it has been built, 87 because the player already holds it, and the
    // second 5 because of the first. That leaves 5 as the one new blueprint.
    EXPECT_THAT(Fasade.GetBlueprints(), ElementsAre(87, 5));
    EXPECT_THAT(Fasade.GetCreatedBlueprints(), ElementsAre(20));
    EXPECT_THAT(Player().NewBlueprints, ElementsAre(5));
}

TEST_F(PlayerDataTest, FittingAndStoringSurviveARelaunch) {
    const EquipmentPtr gun = Items::Instance().GetById(20);
    Player().Equipped = {1, 1, 1, 1, 1, 1, 1, 1};
    Player().Storage = {20, 3, 20};
    // Takes out one of the two 20s, so 20, 3, 20 becomes 3, 20.
    Fasade.RemoveEquipmentFromStorage(gun);
    // A pair with no item empties its slot, stored as -1; slots that are not named keep their 1.
    Fasade.SetEquipped(std::vector<EquippedPair>{{2, nullptr}, {3, gun}});
    Fasade.Save();

    Relaunch();
    EXPECT_THAT(Fasade.GetEquipped(), ElementsAre(1, 1, -1, 20, 1, 1, 1, 1));
    EXPECT_THAT(Fasade.GetStorage(), ElementsAre(3, 20));
}

TEST_F(PlayerDataTest, SpendingIsAnnouncedAndNeverOverflows) {
    std::vector<int> heard;
    Fasade.OnMateriaAmountChangedSignal.AddListener(&Screen, [&](int amount) { heard.push_back(amount); });
    Fasade.OnComponentsAmountChangedSignal.AddListener(&Screen, [&](ComponentAmountChangeInfo change) {
        heard.insert(heard.end(), {change.Id, change.Total, change.Diff});
    });
    // Component 1 goes from 5 to 3, heard as id 1, total 3, difference -2. Materia is announced as
    // a total: 0 less 10 is -10, and adding 1 to the largest int leaves it there.
    Fasade.SpendComponent(1, 2);
    Fasade.SpendMateria(10);
    Player().Materia = std::numeric_limits<int>::max();
    Fasade.AddMateria(1);
    EXPECT_THAT(heard, ElementsAre(1, 3, -2, -10, std::numeric_limits<int>::max()));
    // There are five kinds of component, 0 to 4, so 5 is out of range.
    EXPECT_ANY_THROW(Fasade.AddComponent(5, 1));
}

TEST_F(PlayerDataTest, EachSystemHasItsOwnLevel) {
    std::vector<int> levels;
    for (int system = 0; system <= 10; ++system) {
        // System n is raised n times from its starting level of 0 or -1. System 3 starts at 0 and
        // system 4 at -1, so both end at 3. The value 10 is past the last system, and its level
        // reads -1.
        for (int i = 0; i < system; ++i) SaveData::Instance().IncreaseLevelShipSystem(ShipSystemsType(system));
    }
    for (int system = 0; system <= 10; ++system) {
        levels.push_back(SaveData::Instance().GetLevelShipSystem(ShipSystemsType(system)));
    }
    EXPECT_THAT(levels, ElementsAre(0, 0, 1, 3, 3, 5, 5, 6, 7, 8, -1));
}

TEST_F(PlayerDataTest, TheCursorIsWhiteUntilAHueIsChosen) {
    // A hue of 0 means that none is chosen and gives white, so red is reached at the other end, at
    // 1.
    for (auto [hue, color] : {std::pair{0.f, Color::White()}, {0.5f, Color{0, 1, 1}}, {1.f, Color{1, 0, 0}}}) {
        UserSettings::Instance().CursorColorHue = hue;
        EXPECT_EQ(UserSettings::Instance().GetCursorColor(), color) << hue;
    }
}

}  // namespace
}  // namespace Korvane
