/*
 * Tests the workshop of the hangar: building an item from a blueprint, buying components, and
 * taking an item apart for a share of its parts. Choosing a blueprint lays its components out on
 * the bench, and building pays them for an item that goes to the storage. An item dropped on the
 * deconstructor stays in the saved storage until enough cells are picked and the work is
 * confirmed. Some tests go past the buttons to the methods behind them, to check that these refuse
 * by themselves.
 */
#include "ui/hangar/HangarTest.h"
#include "ui/hangar/workshop/BlueprintManager.h"
#include "ui/hangar/workshop/EquipmentDeconstructor.h"
#include "ui/hangar/workshop/HangarBlueprintsNotification.h"
#include "ui/hangar/workshop/MateriaSpender.h"

namespace Korvane {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// The scattergun takes {3, 0, 1, 3, 1}; its first kind lies on cells 9, 16 and 20, and its last on 25.

TEST_F(HangarTest, AnItemIsBuiltAndFittedByTouchAlone) {
    Open();
    const auto touch = [&](std::string_view name) {
        // The point is found before the finger goes down, since the touch may move or remove the
        // object. No pointer hovers first, so the workshop must not depend on it.
        const Vec2 point = At(name);
        Touch(TouchEvent::Kind::Down, point);
        Touch(TouchEvent::Kind::Up, point);
    };
    // This filter hides guns, so the later switch to Guns can only come from building the
    // scattergun.
    touch("Engines");
    touch("ScattergunBlueprint");
    touch("Build");
    RunSeconds(0.5f);
    EXPECT_TRUE(World::Find("Scattergun/New")) << "the filter follows the item, which is marked";
    EXPECT_TRUE(The<Toggle>("Guns")->Value());
    EXPECT_FALSE(World::Find("ScattergunBlueprint"));
    Swipe(At("Scattergun"), At("NoseSlot"));

    Relaunch();
    EXPECT_EQ(Player().Equipped[3], Scattergun);
    // The player starts with {5, 5, 6, 5, 6}, and the price of {3, 0, 1, 3, 1} leaves these.
    EXPECT_THAT(Player().Components, ElementsAre(2, 5, 5, 2, 5));
    EXPECT_THAT(Player().Blueprints, ElementsAre(Buckler));
    EXPECT_THAT(Player().CreatedBlueprints, ElementsAre(Scattergun));
}

TEST_F(HangarTest, BuildingAndBuyingGoByTheRealCounts) {
    ChooseTheScattergunWith({2, 0, 1, 3, 1});
    // Two of the first kind are held and three are needed, so the first two of its cells are
    // covered and the third, 20, is not.
    EXPECT_TRUE(The<ComponentCellView>("Cell16")->IsAvailable);
    EXPECT_FALSE(The<ComponentCellView>("Cell20")->IsAvailable);

    // Away from the entry the bench is bare, and so shows nothing missing.
    Tap("BuyComponents");
    The<BlueprintManager>("Workshop")->Construct();
    EXPECT_THAT(Player().Storage, IsEmpty());

    Tap("Buy0");
    // 150 - 100 leaves 50, too little for another component, so the button goes. The direct call
    // after it must refuse as well, which keeps the 50.
    EXPECT_FALSE(World::Find("Buy0"));
    MateriaSpender::CreateComponent(0);
    EXPECT_EQ(OnDisk().Players[0].Materia, 50);
    EXPECT_EQ(The<Label>("Gears/Change")->Text(), "+1");

    // The open panel keeps the bench from the pointer, though it leaves it in view.
    Tap("Build");
    EXPECT_THAT(Player().Storage, IsEmpty());
    Tap("CloseSpender");
    Tap("Build");
    EXPECT_THAT(Player().Storage, ElementsAre(Scattergun));
    EXPECT_THAT(Player().Components, Each(0));
}

TEST_F(HangarTest, TheChosenBlueprintOutlastsTheListsAndAVisitElsewhereWhileTheBenchStaysBare) {
    ChooseTheScattergunWith({3, 0, 1, 3, 0});
    // The pointer leaves the entry before the last missing component is bought. The counts then
    // suffice, yet the bench must stay bare.
    Hand().MoveTo(At("Engines"));
    RunSeconds(0.3f);
    MateriaSpender::CreateComponent(4);
    EXPECT_FALSE(The<ComponentCellView>("Cell25")->HasComponent()) << "a new component filled the bench";

    Tap("BuiltTab");
    Tap("NewTab");
    EXPECT_TRUE(World::Find("ScattergunBlueprint/Chosen")) << "the list made anew lost the choice";
    // Switching the hangar off and on again stands for a visit to another screen. Construct()
    // takes no argument, so it can build only if the choice was kept.
    World::Find("Interface")->FindChild("Hangar")->SetActive(false);
    RunFrames();
    Show("Hangar");
    // The pad's build button, which acts on the chosen blueprint wherever the pointer is.
    The<BlueprintManager>("Workshop")->Construct();
    EXPECT_THAT(Player().Storage, ElementsAre(Scattergun));
    EXPECT_FALSE(World::Find("ScattergunBlueprint")) << "the built blueprint is still listed as new";
}

TEST_F(HangarTest, TakingApartGivesThePickedShareOfComponents) {
    Player().Equipped[3] = Scattergun;
    Player().Components = {};
    Open();
    Drag("Scattergun", "Deconstructor");
    EXPECT_EQ(The<Label>("Picks")->Text(), "2");
    EXPECT_THAT(OnDisk().Players[0].Storage, ElementsAre(Scattergun)) << "it is not gone yet";

    Hand().MoveTo(At("BucklerBlueprint"));
    // Two picks are allowed. The first TakeApart comes after a single pick and must do nothing,
    // and Cell20 would be a third. The second tap on Cell16 gives that pick up, which makes room
    // for Cell25. One component of the first kind and one of the last remain; had Cell20 counted
    // as an extra pick, the first kind would come to 2.
    for (const char* name : {"Cell9", "TakeApart", "Cell16", "Cell20", "Cell16", "Cell25"}) Tap(name);
    EXPECT_THAT(Player().Storage, ElementsAre(Scattergun));
    Tap("TakeApart");

    Relaunch();
    EXPECT_THAT(Player().Components, ElementsAre(1, 0, 0, 0, 1));
    EXPECT_THAT(Player().Storage, IsEmpty());
    EXPECT_THAT(Player().Equipped, Each(PlayerData::EmptySlot));
}

TEST_F(HangarTest, TheDeconstructorGivesItsItemBack) {
    Player().Storage = {Gatling, Scattergun};
    Open();
    // Each way has to leave both items in the storage, because the next round starts from there
    // without a reset. For the other item, the gatling pushes the scattergun out and is then taken
    // out itself. The order on the shelf may change, so it is not compared.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"right click", [&] { RightClick("Scattergun"); }},
        {"drag", [&] { Drag("Scattergun", "Bench"); }},
        {"blueprint", [&] { Tap("BucklerBlueprint"); }},
        {"other item", [&] { Drag("Gatling", "Deconstructor"), RightClick("Gatling"); }},
        {"filtered out", [&] { Tap("Engines"), RightClick("Scattergun"), Tap("All"); }},
        {"exit", [&] { Tap("Back"), Show("Hangar"); }}};
    for (const auto& [name, takeBack] : ways) {
        Drag("Scattergun", "Deconstructor");
        ASSERT_THAT(Shelf(), ElementsAre("Gatling")) << name;
        takeBack();
        EXPECT_THAT(Shelf(), testing::UnorderedElementsAre("Gatling", "Scattergun")) << name;
        EXPECT_TRUE(World::Find("Deconstructor/Idle")) << name;
    }
}

TEST_F(HangarTest, NewBlueprintsAreAnnouncedOnceAndNeverOverlap) {
    // More cells are made narrower to keep the grid under 1000: with 3 blueprints a cell is 152
    // wide, with 12 it is 128.
    for (const auto& [count, cellWidth] : {std::pair{3, 152.f}, {12, 128.f}}) {
        Player().NewBlueprints.assign(count, Gatling);
        Open();
        EXPECT_EQ(The<Grid>("Unlocked")->CellSize.x, cellWidth);
        EXPECT_LT(The<Grid>("Unlocked")->Width(), 1000);
        // The second opening follows a restart, so the panel stays away only if the save remembers
        // that it was shown.
        Relaunch();
        Open();
        EXPECT_FALSE(World::Find("NewBlueprints"));
    }
}

// A blueprint with a component off the bench is told of once, where it was written, and the bench lists the others.
TEST_F(HangarTest, ABlueprintLeftOutOfTheCatalogueIsToldOfOnceAndTheBenchGoesOn) {
    // Provided before the hangar opens, so that this text is the one read. Item 87 stands on its
    // second line, which the error has to name.
    ContentFiles::Provide("blueprints.json", R"({"Blueprints": [
  {"ItemId": 87, "UnlockLevel": 0, "Components": [{"Id": 0, "Position": 9999}]},
  {"ItemId": 20, "UnlockLevel": 0, "Components": [{"Id": 4, "Position": 8}]}
]})");
    Open();
    EXPECT_TRUE(World::Find("BucklerBlueprint"));
    EXPECT_FALSE(World::Find("ScattergunBlueprint"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("blueprints.json:2: the blueprint of item 87")));
}

}  // namespace
}  // namespace Korvane
