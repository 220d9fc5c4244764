#include "combat/systems/ShipSystemsController.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/text/Localization.h"
#include "ui/hangar/HangarTest.h"

namespace Korvane {
namespace {

int Price(ShipSystemsType system, int level) {
    return ShipSystemsController::Instance()->GetPriceLevelForSystem(system, level);
}

TEST_F(HangarTest, ASystemIsBoughtOnlyWithEnoughMateria) {
    const int price = Price(ShipSystemsType::Rockets, 0);
    Player().Materia = price - 1;
    Open("Systems");
    Tap("Rockets/Buy");
    EXPECT_EQ(The<Label>("Rockets/Level")->Text(), "0");
    EXPECT_TRUE(The<Picture>("Rockets/Socket/Icon")->UseGradient);

    ++Player().Materia;
    Tap("Rockets/Buy");
    EXPECT_EQ(The<Label>("Rockets/Level")->Text(), "1");
    EXPECT_EQ(The<Label>("Rockets/Buy/Price")->Text(), std::to_string(Price(ShipSystemsType::Rockets, 1)));
    EXPECT_FALSE(The<Picture>("Rockets/Socket/Icon")->UseGradient);
    EXPECT_EQ(OnDisk().SystemLevelRockets, 0);
    EXPECT_EQ(OnDisk().Players[0].Materia, 0);
}

TEST_F(HangarTest, EachCardDescribesAndUpgradesItsOwnSystemToTheLastLevel) {
    Player().Materia = 1'000'000;
    Open("Systems");
    for (int i = 0; i <= static_cast<int>(ShipSystemsType::EnergyShield); ++i) {
        const auto system = static_cast<ShipSystemsType>(i);
        const std::string name(EnumName(system));
        const int levels = ShipSystemsController::Instance()->GetMaxLevelForSystem(system);
        Tap(name + "/Socket");
        EXPECT_EQ(The<Label>("Briefing/Text")->Key(), "TooltipHangar" + name);
        EXPECT_TRUE(Localization::Has("TooltipHangar" + name));

        const Vec2 button = At(name + "/Buy");
        for (int tap = 0; tap <= levels; ++tap) Hand().Tap(button);
        EXPECT_EQ(OnDisk().GetLevelShipSystem(system), levels - 1) << name;
        EXPECT_TRUE(World::Find(name + "/Complete"));
    }
}

TEST_F(HangarTest, TheAdviceMovesFromTheMainWeaponToTheArmour) {
    Player().Materia = 10'000;
    Open("Systems");
    for (const auto& [advised, other] :
         {std::pair<std::string, std::string>{"MainWeapon", "Armor"}, {"Armor", "MainWeapon"}}) {
        EXPECT_TRUE(World::Find(advised + "/Advice"));
        EXPECT_FALSE(World::Find(other + "/Advice"));
        Tap(advised + "/Buy");
    }
    EXPECT_FALSE(World::Find("Advice"));
}

}  // namespace
}  // namespace Korvane
