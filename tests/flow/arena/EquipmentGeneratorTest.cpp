/*
 * Checks how many items EquipmentGenerator makes, which attributes they get and how values are
 * rolled, using a small catalogue. Each test adjusts the shared _settings first and then builds a
 * generator from them, and AddEquipment asks for a given type before Generate fills up the drop.
 */
#include "flow/arena/EquipmentGenerator.h"

#include <gmock/gmock.h>

#include <set>

#include "core/catalogue/Items.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

using enum ShipIngameAttribute;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class EquipmentGeneratorTest : public ServicesTest {
protected:
    EquipmentGeneratorTest() {
        UseSmallCatalogues();
        _settings.DropAmountRange = {.Min = 1, .Max = 1};
        _settings.StatAmountRange = {.Min = 1, .Max = 1};
        // Only the gun is given a weight here, and the tests that call Generate without asking for
        // a type count on getting a gun.
        _settings._equipSettings = {
            {.Type = EquipmentType::Gun, .ChanceWeight = 1, .MandatoryAttributes = {Attack}},
            {.Type = EquipmentType::Reactor, .MandatoryAttributes = {ReactorCapacity, ReactorRegeneration}}};
        _settings._statsRollRange = {{.Attribute = Attack, .Range = {.Min = 3, .Max = 9}},
                                     {.Attribute = ReactorCapacity, .Range = {.Min = 50, .Max = 60}},
                                     {.Attribute = ReactorRegeneration, .Range = {.Min = 1, .Max = 2}}};
    }

    static std::vector<ShipIngameAttribute> AttributesOf(const GeneratedEquipmentWrapper& item) {
        std::vector<ShipIngameAttribute> attributes;
        for (const auto& entry : item.Attributes) attributes.push_back(entry.Attribute);
        return attributes;
    }

    ArenaEquipmentSettings _settings;
};

TEST_F(EquipmentGeneratorTest, TheDropIsRolledWithoutItsMaximumAndCountsWhatWasAdded) {
    struct Case {
        IntRange Drop;
        bool GunFirst;
        std::set<std::size_t> Sizes;
    };
    // The upper end is left out, so 2 to 4 gives 2 or 3, while equal ends give that number. An
    // added gun counts towards the drop (1 to 1 stays one item) and is still delivered when the
    // drop is 0.
    for (const auto& [drop, gunFirst, sizes] :
         {Case{{2, 4}, false, {2, 3}}, Case{{3, 3}, false, {3}}, Case{{1, 1}, true, {1}}, Case{{0, 0}, true, {1}}}) {
        _settings.DropAmountRange = drop;
        std::set<std::size_t> seen;
        for (int i = 0; i < 100; ++i) {
            EquipmentGenerator generator(_settings);
            if (gunFirst) generator.AddEquipment(EquipmentType::Gun);
            const auto items = generator.Generate();
            seen.insert(items.size());
            if (gunFirst) {
                EXPECT_EQ(items.front()->RefId, 20);
            }
        }
        EXPECT_EQ(seen, sizes) << drop.Min << " to " << drop.Max;
    }
}

TEST_F(EquipmentGeneratorTest, MandatoryAttributesCountAmongTheRollsAndAGunAlwaysHasAttack) {
    const auto reactor = EquipmentGenerator(_settings).AddEquipment(EquipmentType::Reactor).Generate();
    EXPECT_THAT(AttributesOf(*reactor.at(0)), ElementsAre(ReactorCapacity, ReactorRegeneration));

    // A gun whose only roll can hit nothing but the reactor still shoots.
    _settings._equipSettings[0].MandatoryAttributes = {};
    // With these two prohibited, capacity is the one attribute left to roll. Attack is then
    // appended with DefaultGunDamage, even though it is prohibited, so it stands last.
    _settings._equipSettings[0].ProhibitedAttributes = {Attack, ReactorRegeneration};
    _settings.DefaultGunDamage = 1;
    const auto gun = EquipmentGenerator(_settings).AddEquipment(EquipmentType::Gun).Generate().at(0);
    EXPECT_THAT(AttributesOf(*gun), ElementsAre(ReactorCapacity, Attack));
    EXPECT_EQ(gun->Attributes.back().Value, 1);
}

TEST_F(EquipmentGeneratorTest, WholeNumbersAreRoundedDown) {
    // Rounding down turns 1.2 to 3.9 into 1, 2 or 3; rounding to the nearest would also give 4,
    // from 3.5 up. With 200 rolls, missing one of the three is very unlikely.
    _settings._statsRollRange[0] = {.Attribute = Attack, .Range = {.Min = 1.2f, .Max = 3.9f}, .ForceInt = true};
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) seen.insert(EquipmentGenerator(_settings).Generate().at(0)->Attributes.at(0).Value);
    EXPECT_THAT(seen, UnorderedElementsAre(1, 2, 3));
}

TEST_F(EquipmentGeneratorTest, EachPrizeHasNumbersOfItsOwnAndTheCatalogueKeepsItsOwn) {
    _settings.DropAmountRange = {.Min = 2, .Max = 2};
    // The wide range makes two equal rolls unlikely, and its minimum of 3 keeps every roll apart
    // from the catalogue's own attack of 2, checked at the end.
    _settings._statsRollRange[0].Range = {.Min = 3, .Max = 300};
    const auto items = EquipmentGenerator(_settings).Generate();
    ASSERT_EQ(items.size(), 2u);
    const float first = items[0]->Attributes.at(0).Value, second = items[1]->Attributes.at(0).Value;
    ASSERT_NE(first, second);

    const EquipmentPtr one = items[0]->GetEquipment(), other = items[1]->GetEquipment();
    EXPECT_NE(one, other);
    EXPECT_EQ(one->ValueOf(Attack), first);
    EXPECT_EQ(other->ValueOf(Attack), second);
    EXPECT_EQ(Items::Instance().GetById(20)->ValueOf(Attack), 2);
}

}  // namespace
}  // namespace Korvane
