/*
 * Feeds faulty item and blueprint files to the catalogue and checks which entries survive and
 * which errors are reported, with their lines. Item builds the text of one entry and KeysOf lists
 * what was loaded. Files are provided before the first call of Instance, which reads them, and
 * TakeErrors hands over the errors gathered so far. The expected line numbers follow from the
 * layout of the texts here, so a line added to a template moves them.
 */
#include <gmock/gmock.h>

#include <regex>

#include "core/catalogue/BlueprintsDatabase.h"
#include "core/catalogue/Items.h"
#include "support/EngineTest.h"

namespace Korvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Item(const std::string& key, const std::string& id, const std::string& attribute = "Attack",
                 const std::string& picture = "Items/Aegis", const std::string& prefab = "Aegis") {
    return fmt::format(R"(
    {{"_data": {{
      "NameKey": "{}", "Id": {},
      "IngameAttributes": [{{"Attribute": "{}", "Value": 3}}],
      "Type": "Gun",
      "Slot": {{"Sprite": "{}", "SlotIndex": 3, "Offset": 0, "Z": 0, "PrefabName": "{}"}}
    }}}})",
                       key, id, attribute, picture, prefab);
}

std::vector<std::string> KeysOf(const Items& items) {
    std::vector<std::string> keys;
    for (const auto& item : items.Equipments) keys.push_back(item->NameKey());
    return keys;
}

class CatalogueFileTest : public EngineTest {};

// Each item takes six lines, from the second on, so the second item's id is on line 9.
TEST_F(CatalogueFileTest, ABrokenItemIsOneErrorAtItsLineAndTheRestServe) {
    // One sound item is followed by five with one fault each. Item has no parameter for the slot
    // index, so the last one is changed by a replacement in the finished text.
    ContentFiles::Provide(
        "items.json", "{\"Equipments\": [" + Item("Aegis", "1") + "," + Item("Five", "\"five\"") + "," +
                          Item("Odd", "3", "Luck") + "," + Item("Blank", "4", "Attack", "Items/Nothing") + "," +
                          Item("Hollow", "6", "Attack", "Items/Aegis", "Nowhere") + "," +
                          std::regex_replace(Item("Stray", "7"), std::regex("\"SlotIndex\": 3"), "\"SlotIndex\": 8") +
                          "]}");
    // An unreadable id or attribute costs the item its place, so Five and Odd are missing. A
    // missing picture or template, or a slot out of range, is reported too, but the item stays in
    // the list.
    EXPECT_THAT(KeysOf(Items::Instance()), ElementsAre("Aegis", "Blank", "Hollow", "Stray"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("items.json:9: item 'Five'"), HasSubstr("Id: expected a whole number")),
                            AllOf(HasSubstr("items.json:16: item 'Odd'"), HasSubstr("the name of an enumerator")),
                            HasSubstr("items.json:24: item 'Blank': there is no picture 'Items/Nothing'"),
                            HasSubstr("items.json:30: item 'Hollow': there is no template 'Equipment/Nowhere'"),
                            HasSubstr("items.json:36: item 'Stray': slot 8, where slots go from 0 to 7")));
    // A second look must serve the same items without reading the file again, or the errors would
    // come twice.
    EXPECT_THAT(KeysOf(Items::Instance()), ElementsAre("Aegis", "Blank", "Hollow", "Stray"));
    EXPECT_THAT(TakeErrors(), ElementsAre());

    // The item meant to be 2 is told of already: its blueprint goes with it, without a second error.
    ContentFiles::Provide("blueprints.json", R"({"Blueprints": [{"ItemId": 2, "UnlockLevel": 1, "Components": []}]})");
    EXPECT_TRUE(BlueprintsDatabase::Instance().Blueprints.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(CatalogueFileTest, ABlueprintOfNoItemOrOffTheBenchIsLeftOut) {
    ContentFiles::Provide("items.json", "{\"Equipments\": [" + Item("Aegis", "1") + "]}");
    // One bad component costs the whole blueprint, even if another is fine, as with cell 0 beside
    // cell 9999. Kind 4 in cell 35 is accepted and kind 5 is not. The component entries have lines
    // of their own where an error should point to the component and not to the start of its
    // blueprint.
    ContentFiles::Provide("blueprints.json", R"({"Blueprints": [
  {"ItemId": 1, "UnlockLevel": 2, "Components": [{"Id": 4, "Position": 35}]},
  {"ItemId": 8787, "UnlockLevel": 2, "Components": []},
  {"ItemId": 1, "UnlockLevel": 3, "Components": [
    {"Id": 0, "Position": 0},
    {"Id": 0, "Position": 9999}]},
  {"ItemId": 1, "UnlockLevel": 4, "Components": [{"Id": 5, "Position": 0}]},
  {"ItemId": 1, "UnlockLevel": 5, "Components": [{"Id": 1, "Position": 7},
    {"Id": 2, "Position": 7}]}
]})");
    const auto& blueprints = BlueprintsDatabase::Instance().Blueprints;
    ASSERT_EQ(blueprints.size(), 1u);
    // Four of the blueprints are for item 1, so the UnlockLevel tells which of them was kept.
    EXPECT_EQ(blueprints[0].UnlockLevel, 2);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("blueprints.json:3: the blueprint of item 8787: there is no item 8787"),
                            HasSubstr("blueprints.json:6: the blueprint of item 1: a component of kind 0 "
                                      "in cell 9999"),
                            HasSubstr("blueprints.json:7: the blueprint of item 1: a component of kind 5"),
                            HasSubstr("blueprints.json:9: the blueprint of item 1: a second component in cell 7")));
}

// The error is on the line of the slip: a doubled comma after the second item's id, or the end of a file cut short.
TEST_F(CatalogueFileTest, TextThatIsNoJsonIsOneErrorAtItsLineAndAnEmptyCatalogue) {
    // The comma passed with the id meets the one in the template and gives "5,,". Unlike a wrong
    // value, which costs one item, broken syntax leaves nothing of the file, not even the sound
    // item before it.
    ContentFiles::Provide("items.json", "{\"Equipments\": [" + Item("Aegis", "1") + "," + Item("Five", "5,") + "]}");
    EXPECT_TRUE(Items::Instance().Equipments.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("items.json:9: malformed")));

    ContentFiles::Provide("blueprints.json", "{\"Blueprints\": [\n  {\"ItemId\": 1,\n");
    EXPECT_TRUE(BlueprintsDatabase::Instance().Blueprints.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("blueprints.json:3: malformed")));
}

// A misspelt list loses every item; that is one error, not one for each blueprint of an item it held.
TEST_F(CatalogueFileTest, ACatalogueWithoutItsListIsOneError) {
    ContentFiles::Provide("items.json", "{\"Equipment\": [" + Item("Aegis", "1") + "]}");
    ContentFiles::Provide("blueprints.json", R"({"Blueprints": [{"ItemId": 1, "UnlockLevel": 1, "Components": []}]})");
    EXPECT_TRUE(BlueprintsDatabase::Instance().Blueprints.empty());
    // The blueprint of item 1 is dropped silently here, because the failure of the item list has
    // already been reported.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("items.json:1: there is no 'Equipments'")));
}

}  // namespace
}  // namespace Korvane
