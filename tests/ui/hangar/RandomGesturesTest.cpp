/*
 * Plays a long run of random gestures in the hangar and checks after each that no item was lost or
 * doubled. The disk is replaced by one that audits each record against the one before, so a
 * half-finished trade fails at the moment it is saved. The fixture aims at objects it finds in the
 * hangar and now and then restarts the game, even in the middle of a drag. The test compares the
 * player in memory, the record and the cells in view, and at the end demands that each kind of
 * trade took place.
 */
#include <numeric>
#include <random>
#include <set>

#include "core/catalogue/BlueprintsDatabase.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/InterfaceRoot.h"
#include "ui/hangar/HangarTest.h"
#include "ui/hangar/fitting/ShipSlot.h"
#include "ui/hangar/storage/StorageItemView.h"
#include "ui/hangar/workshop/EquipmentDeconstructor.h"

namespace Korvane {
namespace {

std::multiset<int> Owned(const PlayerData& player) {
    std::multiset<int> ids(player.Storage.begin(), player.Storage.end());
    ids.insert(player.Equipped.begin(), player.Equipped.end());
    // Erasing by value removes each copy of the empty mark, however many slots are bare.
    ids.erase(PlayerData::EmptySlot);
    return ids;
}

std::vector<int> Without(const std::multiset<int>& some, const std::multiset<int>& others) {
    std::vector<int> rest;
    // Both sets are sorted and copies count one by one: {41, 41} without {41} leaves a single 41.
    std::ranges::set_difference(some, others, std::back_inserter(rest));
    return rest;
}

int Sum(const ComponentCounts& counts) { return std::reduce(counts.begin(), counts.end()); }
int PartsOf(int item) { return static_cast<int>(BlueprintsDatabase::Instance().GetByItemId(item)->Components.size()); }

/// A disk that accepts a record only if one whole, lawful trade at most leads to it from the one before.
class AuditedDisk : public ISerializer {
public:
    SaveData Record;
    int Built = 0, TakenApart = 0, Bought = 0, Refitted = 0;

private:
    void Delete(std::string_view) override {}
    void Read(const std::string&, const Consumer& consume) override { consume(ToJson(Record)); }

    void Write(const std::string&, const JsonDocument& document) override {
        // The new record is in place before the checks. A failed assertion only returns from this
        // method; the loop of the test stops because it asks HasFailure().
        const SaveData previous = std::exchange(Record, FromJson<SaveData>(document));
        const PlayerData &before = previous.Players[0], &after = Record.Players[0];
        const auto gained = Without(Owned(after), Owned(before)), lost = Without(Owned(before), Owned(after));
        const int paid = before.Materia - after.Materia;
        // A purchase costs 100 materia and brings one component. A payment of 200 fails the next
        // line, so two purchases cannot share one record.
        const int bought = paid == 100 ? 1 : 0;
        ASSERT_EQ(paid, bought * 100);
        // Moving an item between the storage and a slot counts as neither gain nor loss, since
        // Owned() joins the two. Both sides of the move must be in the same record, or the item
        // would look lost.
        ASSERT_LE(gained.size() + lost.size() + bought, 1u);

        const int spent = gained.empty() ? 0 : PartsOf(gained[0]);
        // A fifth of the parts, rounded up: a scattergun of 8 parts returns (8 + 4) / 5 = 2, while
        // building it costs the whole 8.
        const int salvaged = lost.empty() ? 0 : (PartsOf(lost[0]) + 4) / 5;
        ASSERT_EQ(Sum(after.Components) - Sum(before.Components), bought + salvaged - spent);
        ASSERT_GE(std::min(std::ranges::min(after.Components), after.Materia), 0);
        Built += gained.size();
        TakenApart += lost.size();
        Bought += bought;
        Refitted += before.Equipped != after.Equipped;
    }
};

class RandomGesturesTest : public HangarTest {
protected:
    void Launch() {
        Relaunch();
        // The audited disk takes its place after the restart and before the reload, so that the
        // save is read from it.
        Servicer().ProvideService<ISerializer>(Disk);
        SaveData::Reload();
        Open();
    }

    int Roll(int count) { return static_cast<int>(_dice() % count); }
    Vec2 Anywhere() { return Screen::Size() * Vec2(Roll(100), Roll(100)) / 100.f; }

    static Vec2 PointOf(const SceneObject& object) {
        return InterfaceRoot::Main()->View().WorldToScreen(object.Position());
    }

    Vec2 OneOf(std::initializer_list<const char*> names) {
        const auto object = World::Find(names.begin()[Roll(names.size())]);
        // A button that cannot be found becomes a random point, so the gesture takes place all the
        // same.
        return object ? PointOf(*object) : Anywhere();
    }

    template <class T>
    Vec2 Any() {
        const auto all = HangarView::Instance()->Object().GetAllInChildren<T>();
        return all.empty() ? Anywhere() : PointOf(all[Roll(all.size())]->Object());
    }

    void MakeGesture() {
        switch (Roll(12)) {
            case 0:
            case 1: return Hand().Drag(Any<StorageItemView>(), Any<ShipSlot>());
            case 2: return Hand().Drag(Any<StorageItemView>(), OneOf({"Deconstructor"}));
            case 3: return Swipe(Any<StorageItemView>(), Anywhere(), Roll(2) * 0.3f);
            case 4: return Hand().RightClick(Any<StorageItemView>());
            // The filter is cleared three times in seven, and the cells in view are compared only
            // while no filter is set.
            case 5: return Hand().Tap(OneOf({"All", "All", "All", "Guns", "Barriers", "NewTab", "BuiltTab"}));
            case 6: return Hand().Tap(OneOf({"ScattergunBlueprint", "BucklerBlueprint"})), Hand().Tap(OneOf({"Build"}));
            case 7: return Hand().Tap(OneOf({"BuyComponents"})), Shop();
            // Goes past the button, whatever lies in the deconstructor and however many cells are
            // picked.
            case 8: return HangarView::Instance()->Deconstructor->Deconstruct();
            case 9: return Hand().Tap(Any<ComponentCellView>()), Hand().Tap(OneOf({"TakeApart"}));
            case 10: return DragWithSecondFinger();
            default: return Hand().Tap(Anywhere());
        }
    }

    std::shared_ptr<AuditedDisk> Disk = std::make_shared<AuditedDisk>();

private:
    void Shop() {
        RunSeconds(0.2f);
        for (int i = 0; i < 3; ++i) Hand().Tap(OneOf({"Buy0", "Buy1", "Buy2", "Buy3", "Buy4"}));
        Hand().Tap(OneOf({"CloseSpender"}));
    }

    /// One finger lets go of a button while another carries an item; now and then the game is quit right there.
    void DragWithSecondFinger() {
        using enum TouchEvent::Kind;
        const Vec2 button = OneOf({"Guns", "All", "Build", "Back", "TakeApart"});
        // The points are settled before the first touch, because lifting an item changes what can
        // be found and where.
        const Vec2 item = Any<StorageItemView>(), target = Any<ShipSlot>();
        Touch(Down, button, 1);
        Touch(Down, item);
        Touch(Move, item + Vec2(40, 0));
        Touch(Up, button, 1);
        // The item is still in hand here and no release follows, so the record must already hold
        // it in the storage or in a slot.
        if (Roll(5) == 0) return Launch();
        Touch(Move, target);
        Touch(Up, target);
    }

    // The fixed seed gives the same sequence of rolls on each run.
    std::mt19937 _dice{7};
};

TEST_F(RandomGesturesTest, NothingIsEverLostOrDoubled) {
    Player().Storage = {MuleThruster, MuleThruster, Buckler, PulseCannon, Gatling, Gatling, FissionCell, Scattergun};
    Player().Components = {40, 40, 40, 40, 40};
    Player().Materia = 20'050;
    // The first write is audited against this record, and the launch reloads the player from it,
    // so it must be the starting state.
    Disk->Record = SaveData::Instance();
    Launch();

    for (int gesture = 0; gesture < 1500 && !HasFailure(); ++gesture) {
        SCOPED_TRACE(gesture);
        Roll(100) == 0 ? Launch() : MakeGesture();
        // Fetched after the gesture, since a launch may have built a new view.
        const auto hangar = HangarView::Instance();
        if (!hangar->Object().IsActiveSelf()) Show("Hangar");
        EXPECT_EQ(Owned(Player()), Owned(Disk->Record.Players[0]));
        if (hangar->CurrentStorageFilter != EquipmentType::None) continue;

        // Views are gathered from the whole hangar and not just from the shelf, so an item must
        // have exactly one view wherever it lies.
        std::multiset<int> shown;
        for (const auto& view : hangar->Object().GetAllInChildren<StorageItemView>())
            shown.insert(view->Equipment->Id());
        EXPECT_EQ(shown, Owned(Player()));
    }
    // Without these counts the test would pass even if the gestures never completed a trade.
    for (const int count : {Disk->Built, Disk->TakenApart, Disk->Bought, Disk->Refitted}) EXPECT_GT(count, 10);
}

}  // namespace
}  // namespace Korvane
