/*
 * Checks the two rules by which the monkey judges a player's items, on hand-made data with no game
 * running. CheckChange compares holdings before and after a step, and CheckArenaItems compares a
 * list of ids with what the player has. Both answer with an empty string when all is well and with
 * a complaint otherwise.
 */
#include "playtest/Monkey.h"

#include <gtest/gtest.h>

namespace Playtest {
namespace {

using Korvane::PlayerData;

// The defaults describe the state before a step: blueprint 3 built, 10 components, one level
// passed. A case names only what differs.
Holdings Holding(std::vector<int> items, std::vector<int> built = {3}, int components = 10,
                 std::vector<std::string> passed = {"Level 1"}) {
    return {.Items = std::move(items),
            .CreatedBlueprints = std::move(built),
            .PassedLevels = std::move(passed),
            .Components = components,
            .CampaignStarted = true};
}

TEST(MonkeyTest, ItemsComeAndGoOnlyTheLawfulWays) {
    // In the lawful cases building an item takes 6 components (10 to 4) and needs its id among the
    // built blueprints, while taking apart a 7 gives 3 (10 to 13). One payment covers one item, so
    // a second 3 or 7 gained beside the 9 is unlawful.
    const Holdings before = Holding({3, 7, 7});
    const struct {
        const char* what = nullptr;
        Holdings after;
        bool isLawful = false;
    } cases[] = {
        {"moved between storage and ship", Holding({3, 7, 7}), true},
        {"built", Holding({3, 7, 7, 9}, {3, 9}, 4), true},
        {"built again", Holding({3, 3, 7, 7}, {3}, 4), true},
        {"built for nothing", Holding({3, 7, 7, 9}, {3, 9}, 10), false},
        {"not from a built blueprint", Holding({3, 7, 7, 9}, {3}, 4), false},
        {"taken apart for its components", Holding({3, 7}, {3}, 13), true},
        {"a new game", Holding({}, {}, 27, {}), true},
        {"doubled", Holding({3, 7, 7, 7}), false},
        {"doubled while another is built", Holding({3, 3, 7, 7, 9}, {3, 9}, 4), false},
        {"lost", Holding({3, 7}), false},
        {"lost while components were spent", Holding({7, 7}, {3}, 6), false},
        {"two lost for one taking apart", Holding({7}, {3}, 13), false},
    };
    for (const auto& [what, after, isLawful] : cases) EXPECT_EQ(CheckChange(before, after).empty(), isLawful) << what;
}

TEST(MonkeyTest, EachArenaItemLiesInStorageOrOnTheShipOnce) {
    PlayerData player;
    player.Storage = {2, 5};
    player.Equipped[3] = 4;
    // The ids are listed in another order than they are stored, so order does not matter.
    EXPECT_EQ(CheckArenaItems({4, 2, 5}, player), "");
    EXPECT_NE(CheckArenaItems({2, 4}, player), "");
    // Item 5 now lies both in storage and on the ship, which counts as twice.
    player.Equipped[0] = 5;
    EXPECT_NE(CheckArenaItems({2, 4, 5}, player), "");
}

}  // namespace
}  // namespace Playtest
