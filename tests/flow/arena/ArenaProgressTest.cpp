/*
 * Checks the arena's own record of won items, streaks and scores, and how the player's storage and
 * equipment refer to it. Won guns are wrapped and added to the progress, then looked up by ids
 * that count up from 1 in the order of winning. Services are switched between arena and campaign,
 * so the same calls for items or storage answer for whichever mode was provided last. Tests that
 * relaunch save first and enter the arena again.
 */
#include "flow/arena/ArenaProgress.h"

#include "core/catalogue/Items.h"
#include "core/player/IEquipmentProvider.h"
#include "core/player/PlayerDataFasade.h"
#include "core/services/ServiceLocator.h"
#include "core/storage/ISerializer.h"
#include "flow/arena/ArenaSettings.h"
#include "flow/arena/ILeaderboard.h"
#include "flow/arena/ModeServiceProviders.h"
#include "playtest/Commands.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The helpers fetch their service at every call, so they follow a change of mode or a relaunch
// where a stored reference would not.
class ArenaProgressTest : public ServicesTest {
protected:
    ArenaProgressTest() { EnterArena(); }

    static void EnterArena() {
        UseSmallCatalogues();
        Core::Services::ArenaServiceProvider().Provide();
    }

    static ShipEquipment GunWithAttack(float attack) {
        // Works on a copy, so the added attack does not reach the catalogue's item 20.
        ShipEquipment gun = *Items::Instance().GetById(20);
        gun.AddAttribute(ShipIngameAttribute::Attack, attack);
        return gun;
    }

    // Returns the same wrapper that the progress was given, which lets a test change or remove the
    // item later.
    static GeneratedEquipmentPtr WinGun(float attack) {
        auto wrapper = std::make_shared<GeneratedEquipmentWrapper>(GunWithAttack(attack));
        Progress().AddEquipmentRange({{wrapper}});
        return wrapper;
    }

    static ArenaProgress& Progress() { return Service<ArenaProgress>(); }
    static PlayerDataFasade& Player() { return Service<PlayerDataFasade>(); }
    static EquipmentPtr Item(int id) { return Service<IEquipmentProvider>().GetById(id); }
    static float Attack(const EquipmentPtr& item) { return item->GetAttribute(ShipIngameAttribute::Attack)->Value; }
};

TEST_F(ArenaProgressTest, ItemsShowTheirOwnRollsAndLeaveTheCatalogueAlone) {
    WinGun(5);
    WinGun(9);
    const EquipmentPtr first = Item(1), second = Item(2);
    EXPECT_EQ(Attack(first), 5);
    EXPECT_EQ(Attack(second), 9);

    // Kept to show that a visit to the campaign does not replace the arena's progress object.
    const ArenaProgress* progress = &Progress();
    Core::Services::CampaignServiceProvider().Provide();
    // In the campaign, id 20 is the catalogue's gun with its own attack of 2, untouched by the
    // rolls of 5 and 9.
    EXPECT_EQ(Attack(Item(20)), 2);
    EXPECT_THAT(Player().GetStorage(), testing::IsEmpty());
    EnterArena();
    EXPECT_EQ(&Progress(), progress);
}

TEST_F(ArenaProgressTest, ItemsWithEqualRollsStayDistinct) {
    for (int i = 0; i < 3; ++i) WinGun(5);
    const EquipmentPtr second = Item(2), third = Item(3);
    Player().RemoveEquipmentFromStorage(second);
    Player().RemoveEquipmentFromStorage(third);
    // Pairs a slot with an item: 3 goes to slot 1 and 2 to slot 3. With equal rolls only the ids
    // can tell them apart, and after the relaunch the list has to show them in the same slots,
    // with -1 for empty ones.
    Player().SetEquipped(std::vector<EquippedPair>{{1, third}, {3, second}});
    Player().Save();

    Relaunch();
    EnterArena();
    EXPECT_THAT(Player().GetEquipped(), ElementsAre(-1, 3, -1, 2, -1, -1, -1, -1));
    Player().AddEquipmentToStorage(Item(3));
    EXPECT_THAT(Player().GetStorage(), ElementsAre(1, 3));
}

TEST_F(ArenaProgressTest, ACopiedItemIsFoundByItsRolls) {
    WinGun(5);
    WinGun(9);
    // The copy is a different object from the won item, so its attack of 9 has to identify it. The
    // next one, with 7, matches nothing: it leaves the storage alone and reports an error.
    Player().RemoveEquipmentFromStorage(std::make_shared<ShipEquipment>(GunWithAttack(9)));
    Player().RemoveEquipmentFromStorage(std::make_shared<ShipEquipment>(GunWithAttack(7)));
    EXPECT_THAT(Player().GetStorage(), ElementsAre(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No GeneratedEquipmentWrapper found for equip")));
}

TEST_F(ArenaProgressTest, UnknownItemsAreReported) {
    // Points the won item at a catalogue entry that does not exist. The wrapper is shared, so the
    // progress sees the change.
    WinGun(5)->RefId = 999;
    // Item 57 was never won. Its lookup must come back empty for the second to run at all, which
    // also fixes the order of the errors.
    EXPECT_FALSE(Item(57) || Item(1));
    EXPECT_THAT(TakeErrors(), ElementsAre("no wrapper found for equipmentId 57", HasSubstr("999")));
}

TEST_F(ArenaProgressTest, LostItemsLeaveTheShipAndOnlyTheTopIdIsReused) {
    const std::vector won{WinGun(1), WinGun(2), WinGun(3), WinGun(4)};
    Player().SetEquipped(std::vector<EquippedPair>{{3, Item(2)}});
    // Takes away ids 2 and 4, leaving 1 and 3. The next gun gets 4, one above the highest left,
    // and the gap at 2 stays open. Slot 3, which held item 2, becomes empty.
    Progress().RemoveEquipmentRange({{won[1], won[3]}});
    WinGun(5);
    EXPECT_EQ(Player().GetEquipped()[3], -1);
    EXPECT_THAT(Player().GetStorage(), ElementsAre(1, 3, 4));
    EXPECT_EQ(Attack(Item(4)), 5);
}

TEST_F(ArenaProgressTest, TheRecordsReportAStreakLongerThanTheArenaPlays) {
    Progress().IncSuccessfulRunsCount();
    Progress().Save();
    EXPECT_THAT(Playtest::RecordsCommand(), HasSubstr("all sound"));

    ArenaProgress::Data edited;
    edited.SuccessfulRunsCount = ArenaSettings::LongestStreak + 1;
    // Writes past the progress object to store a streak one above the longest, 10001. The command
    // is expected to throw, so reaching the line after it is a failure.
    Service<ISerializer>().Save("arena", edited);
    try {
        Playtest::RecordsCommand();
        ADD_FAILURE() << "the records were called sound";
    } catch (const Playtest::Failure& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("10001"));
    }
}

TEST_F(ArenaProgressTest, TheLeaderboardShowsTheBestScore) {
    Tracked view;
    int shown = 0;
    auto& leaderboard = Service<ILeaderboard>();
    leaderboard.OnCurrentPlayerProgressLoadedSignal.AddListener(&view, [&](auto& entry) { shown = entry.Score; });
    // The lower 700 must not replace 1200, and the later update with 500 must still show the best
    // score.
    for (int score : {1200, 700}) Progress().TrySetBestScore(score);
    leaderboard.UpdateProgress(500);
    EXPECT_EQ(shown, 1200);
}

}  // namespace
}  // namespace Korvane
