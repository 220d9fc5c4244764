/*
 * Drives the hangar with a simulated pointer and checks what it shows against what it saves. The
 * player's items are put in place first and the screen is opened afterwards, because it is built
 * from that state. After the gestures the tests read the shelf, the attack figure or the tooltip
 * from the live view, and the fitted and stored items from memory or from the record on disk. The
 * last test swaps the campaign for the arena, where equal items are told apart by ids of their
 * own.
 */
#include "core/catalogue/Items.h"
#include "engine/widgets/text/Localization.h"
#include "flow/arena/ArenaProgress.h"
#include "flow/game/GameManager.h"
#include "ui/hangar/HangarTest.h"
#include "ui/hangar/cells/StorageTooltip.h"
#include "ui/hangar/cells/StorageTooltipField.h"
#include "ui/hangar/fitting/HangarStatsView.h"

namespace Korvane {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Empty = PlayerData::EmptySlot;

std::string AttackShown() { return HangarView::Instance()->GetStatView(ShipIngameAttribute::Attack)->Label->Text(); }

TEST_F(HangarTest, ItemsAreFittedSwappedAndTakenOffByDragAndRightClick) {
    Player().Storage = {MuleThruster, PulseCannon, Gatling, FissionCell};
    Open();
    // The figures add up: the ship's own gun gives 2 and the thruster 3, which makes 5. A gun in
    // the nose replaces the ship's own, so the pulse cannon gives 9 + 3 = 12 and the gatling 17 +
    // 3 = 20.
    EXPECT_EQ(AttackShown(), "2");

    Drag("MuleThruster", "EngineSlot");
    EXPECT_EQ(AttackShown(), "5") << "the ship's own gun still counts";
    RightClick("PulseCannon");
    EXPECT_EQ(AttackShown(), "12");
    RightClick("FissionCell");
    // The pulse cannon already sits in the nose, so this drop is a swap and sends it back to the
    // shelf.
    Drag("Gatling", "NoseSlot");
    EXPECT_THAT(Shelf(), ElementsAre("PulseCannon"));

    Relaunch();
    Open();
    EXPECT_THAT(Player().Equipped, ElementsAre(MuleThruster, Empty, Empty, Gatling, Empty, Empty, FissionCell, Empty));
    EXPECT_EQ(AttackShown(), "20");
    EXPECT_EQ(World::Find("Dock/Ship")->ChildCount(), PlayerData::SlotCount + 2) << "a reactor has no mock-up";

    RightClick("Gatling");
    // A fitted item dropped on a slot of the wrong kind goes to the storage, not back to its old
    // slot. Items join the end of the shelf in the order they came off.
    Drag("MuleThruster", "WingSlot");
    Drag("FissionCell", "Bench");
    EXPECT_THAT(Shelf(), ElementsAre("PulseCannon", "Gatling", "MuleThruster", "FissionCell"));
    EXPECT_THAT(OnDisk().Players[0].Equipped, Each(Empty));
    EXPECT_EQ(World::Find("Dock/Ship")->ChildCount(), PlayerData::SlotCount);
}

TEST_F(HangarTest, AMissedDropGoesBackToItsPlaceAndAHastyRightClickIsIgnored) {
    Player().Storage = {MuleThruster, PulseCannon, FissionCell};
    Open();
    Drag("PulseCannon", "EngineSlot");
    Drag("MuleThruster", "Bench");
    EXPECT_THAT(Shelf(), ElementsAre("MuleThruster", "PulseCannon", "FissionCell"));

    // The point is taken once, because the first click removes the thruster from the shelf. The
    // second follows without the pause that the fixture's RightClick makes, and must not fit
    // whatever lies there now. The plain tap must fit nothing either.
    const Vec2 first = At("MuleThruster");
    Hand().RightClick(first);
    Hand().RightClick(first);
    Tap("FissionCell");
    EXPECT_THAT(Shelf(), ElementsAre("PulseCannon", "FissionCell"));
}

TEST_F(HangarTest, AFilterHidesItemsWithoutLosingThem) {
    Player().Storage = {MuleThruster, PulseCannon};
    Player().Equipped[6] = FissionCell;
    Open();
    Tap("Guns");
    // The reactor comes off while the filter hides its kind, so it shows up on the shelf only
    // after the filter is cleared.
    RightClick("FissionCell");
    EXPECT_THAT(Shelf(), ElementsAre("PulseCannon"));
    Tap("All");
    EXPECT_THAT(Shelf(), ElementsAre("MuleThruster", "PulseCannon", "FissionCell"));
}

TEST_F(HangarTest, LeavingInTheMiddleOfADragStoresTheItem) {
    Player().Equipped[3] = Gatling;
    Open();
    Hand().Down(At("Gatling"));
    Hand().MoveTo(At("Bench"));
    EXPECT_THAT(Shelf(), IsEmpty());
    // The exit is called directly because the pointer is busy with the drag. The button is
    // released only after the hangar has been left, so the item's return cannot depend on a drop.
    HangarView::Instance()->OnExitClick();
    Hand().Up();
    EXPECT_TRUE(World::Find("Lobby"));

    Show("Hangar");
    Drag("Gatling", "NoseSlot");
    EXPECT_EQ(OnDisk().Players[0].Equipped[3], Gatling);
}

TEST_F(HangarTest, MisplacedAndUnknownFittedItemsGoToTheStorage) {
    // Slot 0 takes engines, so the gun there is misplaced, and 999 is in no catalogue. Both move
    // to the saved storage, but the unknown one gets no cell and leaves one error.
    Player().Equipped = {Gatling, 999, Empty, Empty, Empty, Empty, FissionCell, Empty};
    Open();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("ShipEquipment not found for id 999")));
    EXPECT_THAT(Shelf(), ElementsAre("Gatling"));
    EXPECT_THAT(OnDisk().Players[0].Storage, ElementsAre(Gatling, 999));
    EXPECT_THAT(OnDisk().Players[0].Equipped, Contains(FissionCell));
}

TEST_F(HangarTest, TheTooltipComparesWithWhatIsFitted) {
    constexpr int Deflector = 22;
    Player().Storage = {Buckler, Gatling};
    Player().Equipped[4] = Deflector;
    Open();

    struct Case {
        const char *Item, *Fitted, *Value;
        bool IsBetter;
    };
    // The gatling meets an empty nose, so it is compared with the 2 of the ship's own gun. The
    // buckler's 9 beats the deflector's 14 because that row is a cooldown, where less is better.
    for (const Case& expected : {Case{"Gatling", "2", "17", true}, {"Buckler", "14", "9", true}}) {
        Hand().MoveTo(At(expected.Item));
        RunSeconds(0.5f);
        const StorageTooltipField& row = *The<StorageTooltip>("ItemTooltip")->Fields.at(1);
        EXPECT_EQ(row.TotalLabel->Text(), expected.Fitted);
        EXPECT_EQ(row.ValueLabel->Text(), expected.Value);
        EXPECT_EQ(row.ValueLabel->Tint, expected.IsBetter ? row.PositiveColor : row.NegativeColor) << expected.Item;
        // Fitting the buckler pushes the deflector out to the shelf, which sets up the reverse
        // comparison after the loop: 14 against 9.
        RightClick(expected.Item);
    }

    Hand().MoveTo(At("Deflector"));
    RunSeconds(0.5f);
    const StorageTooltipField& row = *The<StorageTooltip>("ItemTooltip")->Fields.at(1);
    EXPECT_EQ(row.ValueLabel->Tint, row.NegativeColor) << "a longer cooldown is worse";

    Hand().MoveTo(At("Gatling"));
    RunSeconds(0.5f);
    EXPECT_FALSE(row.TotalLabel->Object().IsActiveSelf()) << "a fitted item is compared with nothing";
}

TEST_F(HangarTest, AgainstAnEmptySlotNoValueIsWorse) {
    Player().Storage = {Buckler};
    Open();
    Hand().MoveTo(At("Buckler"));
    RunSeconds(0.5f);
    // Rows without a comparison are skipped, so the loop alone could pass with nothing checked.
    // The flag demands that the cooldown, where a smaller number is better, was among the rows
    // compared.
    bool hasCooldown = false;
    for (const auto& row : The<StorageTooltip>("ItemTooltip")->Fields) {
        if (!row->Object().IsActiveSelf() || !row->TotalLabel->Object().IsActiveSelf()) continue;
        hasCooldown |= row->TitleLabel->Text() == Localization::Get("HangarSystemCooldown");
        EXPECT_EQ(row->ValueLabel->Tint, row->PositiveColor) << row->TitleLabel->Text();
    }
    EXPECT_TRUE(hasCooldown);
}

TEST_F(HangarTest, TheArenaTellsEqualItemsApartAndHasNoWorkshop) {
    // Open() would provide the campaign's services, so the arena's are set up by hand, before the
    // progress is filled and the view is spawned.
    GameManager::Instance()->Mode = GameManager::GameMode::Arena;
    Core::Services::ArenaServiceProvider().Provide();
    const auto win = [] { return std::make_shared<GeneratedEquipmentWrapper>(*Items::Instance().GetById(Gatling)); };
    const std::array twins{win(), win()};
    Service<ArenaProgress>().AddEquipmentRange(twins);
    Spawn("{from: UI/Skin/Root, children: [{name: Hangar, from: UI/Hangar/ArenaHangar, active: true}]}");
    RunSeconds(0.5f);
    EXPECT_FALSE(World::Find("Workshop"));

    // Both cells come from the same catalogue item, so the second is renamed to let the drag find
    // that one. Child 1 is twins[1], as the grid keeps the order in which the items were added.
    HangarView::Instance()->Storage.Object->Child(1).SetName("Second");
    Drag("Second", "NoseSlot");
    const auto stored = ArenaProgress::Load();
    EXPECT_EQ(stored->GetPlayerData().Equipped[3], twins[1]->Id);
    EXPECT_THAT(stored->GetPlayerData().Storage, ElementsAre(twins[0]->Id));
}

}  // namespace
}  // namespace Korvane
