/*
 * Checks the upgrade screen: buying levels, the briefing on each system, and the advice on what to
 * buy next. Prices and level data are read from ShipSystemsController, so apart from one literal
 * line for the armour the tests follow the upgrade table. Saved levels count from 0 while the
 * screen counts from 1, and a system not yet bought is saved below 0.
 */
#include <regex>

#include "combat/systems/ShipSystemsController.h"
#include "core/records/SaveData.h"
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
    // One short of the price, then exactly the price: the first tap must change nothing, and the
    // second must leave 0 materia.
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
    // The label says 1 and the record says 0 for the same first level.
    EXPECT_EQ(OnDisk().SystemLevelRockets, 0);
    EXPECT_EQ(OnDisk().Players[0].Materia, 0);
}

TEST_F(HangarTest, EachCardDescribesAndUpgradesItsOwnSystemToTheLastLevel) {
    Player().Materia = 1'000'000;
    Open("Systems");
    // Walks the enum by number, so it relies on EnergyShield being the last value and on there
    // being no gaps.
    for (int i = 0; i <= static_cast<int>(ShipSystemsType::EnergyShield); ++i) {
        const auto system = static_cast<ShipSystemsType>(i);
        const std::string name(EnumName(system));
        const int levels = ShipSystemsController::Instance()->GetMaxLevelForSystem(system);
        Tap(name + "/Socket");
        EXPECT_EQ(The<Label>("Briefing/Text")->Key(), "TooltipHangar" + name);
        EXPECT_TRUE(Localization::Has("TooltipHangar" + name));

        // The point is kept, as the button may give way to the mark of completion. With 5 levels
        // there are 6 taps, so at least one falls on a finished system and must not push the saved
        // level past 4.
        const Vec2 button = At(name + "/Buy");
        for (int tap = 0; tap <= levels; ++tap) Hand().Tap(button);
        EXPECT_EQ(OnDisk().GetLevelShipSystem(system), levels - 1) << name;
        EXPECT_TRUE(World::Find(name + "/Complete"));
    }
}

/// The numbers of each line of a text, in order.
std::vector<std::vector<float>> NumbersByLine(const std::string& text) {
    // Starts with one empty line, so a text without numbers still gives one entry. The armour's
    // "Level 1: hull 100" and "Level 2: hull 140" become {1, 100} and {2, 140}.
    std::vector<std::vector<float>> lines(1);
    // Matches a number with or without decimals, or a line break. Words and signs are passed over.
    const std::regex number(R"(\d+(\.\d+)?|\n)");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator();
         ++match) {
        if (match->str() == "\n") {
            lines.emplace_back();
        } else {
            lines.back().push_back(std::stof(match->str()));
        }
    }
    return lines;
}

TEST_F(HangarTest, EachLevelSaysWhatItGivesInTheNumbersOfTheUpgradeTable) {
    using enum ShipSystemsType;
    Open("Systems");
    Tap("Armor/Socket");
    // Two lines mean that the armour's first level is owned from the start: the present level
    // comes first, then the next.
    EXPECT_EQ(The<Label>("Briefing/Levels")->Text(), "Level 1: hull 100\nLevel 2: hull 140");

    for (const ShipSystemMainData& system : ShipSystemsController::Instance()->ShipSystems()) {
        const std::string name(EnumName(system.SystemType));
        const auto& levels = system.SystemLevelDatas;
        const bool isGun =
            system.SystemType == MainWeapon || system.SystemType == Rockets || system.SystemType == PlasmaGun;
        // Gives the figures the table holds for a level, led by the number the player sees. For
        // systems that do damage this is just that number, as their damage comes from elsewhere
        // and is checked further down.
        const auto expected = [&](int level) {
            const ShipSystemLevelData& data = levels.at(level);
            const float shown = static_cast<float>(level + 1);
            switch (system.SystemType) {
                case Armor:
                case Resurrection: return std::vector{shown, data.ExtraValue};
                case EnergyShield:
                    return std::vector<float>{shown, data.ExtraValue, static_cast<float>(data.DefaultCountBullets),
                                              static_cast<float>(data.MaxCountBullets)};
                default: return std::vector<float>{shown};
            }
        };
        // Damage comes from the guns of each level, and grows with it.
        float lastDamage = 0;
        int lastLevel = -1;
        // Levels are raised in the save without paying, and the socket is tapped again each time
        // so that the briefing is written anew. The count may start at -1, for a system not yet
        // bought.
        for (int saved = SaveData::Instance().GetLevelShipSystem(system.SystemType);
             saved < static_cast<int>(levels.size());
             ++saved, SaveData::Instance().IncreaseLevelShipSystem(system.SystemType)) {
            Tap(name + "/Socket");
            const auto lines = NumbersByLine(The<Label>("Briefing/Levels")->Text());
            const int shown = std::max(saved, 0);
            // With 3 levels, a saved -1 shows only the first, 0 shows the first and second, 1 the
            // second and third, and 2 only the last. This also keeps the lookups below from
            // running past the last level.
            ASSERT_EQ(lines.size(), saved >= 0 && shown + 1 < static_cast<int>(levels.size()) ? 2u : 1u) << name;
            for (std::size_t line = 0; line < lines.size(); ++line) {
                const int level = shown + static_cast<int>(line);
                const std::vector<float> table = expected(level);
                const auto& numbers = lines[line];
                ASSERT_GE(numbers.size(), table.size()) << name << " " << level;
                if (system.SystemType == Armor || system.SystemType == Resurrection ||
                    system.SystemType == EnergyShield) {
                    EXPECT_EQ(numbers, table) << name << " " << level;
                    continue;
                }
                EXPECT_EQ(numbers.front(), table.front()) << name;
                // A gun states its level and damage; the others add two counts. They are read by
                // index next, so a wrong size has to stop the test here.
                ASSERT_EQ(numbers.size(), isGun ? 2u : 4u) << name << " " << level;
                if (!isGun) {
                    EXPECT_EQ(numbers[2], static_cast<float>(levels[level].DefaultCountBullets))
                        << name << " " << level;
                    EXPECT_EQ(numbers[3], static_cast<float>(levels[level].MaxCountBullets)) << name << " " << level;
                }
                // A level appears first as the next one and later as the present one. The repeat
                // has the same damage and would fail the strict comparison, so it is passed over.
                if (level > lastLevel) {
                    EXPECT_GT(numbers[1], lastDamage) << name << " " << level;
                    lastDamage = numbers[1];
                    lastLevel = level;
                }
            }
        }
    }
}

TEST_F(HangarTest, TheAdviceMovesFromTheMainWeaponToTheArmour) {
    Player().Materia = 10'000;
    Open("Systems");
    // Buying the advised system moves the advice on, and after the armour none is left. The first
    // pair spells out its type so that the second can be given in plain braces.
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
