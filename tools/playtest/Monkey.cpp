/*
 * Names what is on the screen and judges whether the player's items changed lawfully. The screen
 * name is built by matching reachable controls to the active menus that hold them. The item checks
 * work on sorted lists of ids, so that moving an item between storage and ship makes no difference
 * while repeats still count. Faults come back as text, and an empty string means that all is well.
 */
#include "playtest/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "core/utils/Constants.h"
#include "core/utils/Utils.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "playtest/Sight.h"
#include "ui/dialogs/MenuBase.h"
#include "ui/dialogs/UpperMenuView.h"
#include "ui/hangar/systems/UIHangar.h"

namespace Playtest {

using namespace Engine;
using namespace Korvane;

namespace {

bool IsScreen(const Component& component) {
    return dynamic_cast<const MenuBase*>(&component) || dynamic_cast<const UpperMenuView*>(&component) ||
           dynamic_cast<const UIHangar*>(&component);
}

// A type that the registry does not know falls back to its C++ type name, so a screen always gets
// a label.
std::string TypeNameOf(const Component& component) {
    const ComponentType* type = TypeRegistry::Current().TypeOf(component);
    return type ? type->Name : TypeName(typeid(component));
}

/// What is in `from` and not in `taken`, counting repeats. Both are sorted.
std::vector<int> Without(const std::vector<int>& from, const std::vector<int>& taken) {
    std::vector<int> rest;
    // Each entry in `taken` cancels one equal entry: {5, 5, 7} without {5} leaves {5, 7}.
    std::ranges::set_difference(from, taken, std::back_inserter(rest));
    return rest;
}

std::vector<int> Sorted(std::vector<int> numbers) {
    std::ranges::sort(numbers);
    return numbers;
}

// Neither list has to be sorted, unlike for the standard `includes`, and repeats do not matter.
bool Contains(const std::vector<std::string>& all, const std::vector<std::string>& some) {
    return std::ranges::all_of(some, [&](const std::string& one) { return std::ranges::count(all, one) > 0; });
}

}  // namespace

std::string DescribeScreen() {
    const std::vector<ControlOnScreen> controls = FindControlsOnScreen();
    // A set gives the names a fixed order and merges repeats, so the same screens yield the same
    // text wherever they sit in the tree. The monkey compares these texts and uses them as keys.
    std::set<std::string> screens;
    World::Current().Top().Visit(Search::ActiveOnly, [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled() || !IsScreen(*component)) continue;
            // An active menu without a reachable control inside it is left out of the name.
            const bool showsControl = std::ranges::any_of(
                controls, [&](const ControlOnScreen& control) { return control.Object->IsInside(object); });
            if (showsControl) screens.insert(TypeNameOf(*component));
        }
        return true;
    });
    std::string name = Scenes::ActiveName();
    for (const std::string& screen : screens) name += " · " + screen;
    return name;
}

std::vector<std::string> ScenesToVisit() {
    std::vector<std::string> scenes{Constants::IntroSceneName, Constants::MainSceneName, Constants::LobbySceneName};
    // The range includes the last level's own index, and numbers without a scene are skipped.
    for (int number = 0; number <= Utils::GetSceneIdx(Constants::LastGameLevelName); ++number) {
        const std::string level = fmt::format("Level {}", number);
        if (Scenes::Exists(level)) scenes.push_back(level);
    }
    for (const char* scene : {Constants::ArenaLobbySceneName, Constants::ArenaSceneName, Constants::VideoSceneName}) {
        if (Scenes::Exists(scene)) scenes.emplace_back(scene);
    }
    return scenes;
}

Holdings Holdings::Of(const PlayerData& player, const std::vector<std::string>& passedLevels, bool campaignStarted) {
    Holdings holdings;
    holdings.Items = player.Storage;
    for (int id : player.Equipped) {
        if (id != PlayerData::EmptySlot) holdings.Items.push_back(id);
    }
    // The checks below compare, subtract and search these lists, which only works when both sides
    // are sorted.
    std::ranges::sort(holdings.Items);
    holdings.CreatedBlueprints = Sorted(player.CreatedBlueprints);
    holdings.PassedLevels = passedLevels;
    holdings.Components = std::reduce(player.Components.begin(), player.Components.end());
    holdings.CampaignStarted = campaignStarted;
    return holdings;
}

// Works in two steps: signs of a new game or unchanged items end the check at once, and otherwise
// the difference is split into items added and items removed, each with its own rule about
// components.
std::string CheckChange(const Holdings& before, const Holdings& after) {
    // Built blueprints and passed levels are never forgotten, but by a new game.
    const bool isNewGame = (before.CampaignStarted && !after.CampaignStarted) ||
                           !Contains(after.PassedLevels, before.PassedLevels) ||
                           !std::ranges::includes(after.CreatedBlueprints, before.CreatedBlueprints);
    if (isNewGame || before.Items == after.Items) return "";

    const std::vector<int> added = Without(after.Items, before.Items);
    const std::vector<int> removed = Without(before.Items, after.Items);
    // A blueprint that has been built once may be built again, from the list of built ones.
    const bool isBuilt = added.size() == 1 && after.Components < before.Components &&
                         std::ranges::binary_search(after.CreatedBlueprints, added.front());
    // Going from {3, 5} to {3, 5, 8} while components fall from 100 to 60 passes if 8 is among the
    // created blueprints. With components still at 100 it is a fault, and so are two new items in
    // one frame.
    if (!added.empty() && !isBuilt)
        return fmt::format("items {} appeared, and {} components were spent", fmt::join(added, " "),
                           before.Components - after.Components);
    // One item may go if components rise. Since a gain needs them to fall, swapping one item for
    // another within a frame fails one of the two rules.
    if (removed.size() > 1 || (removed.size() == 1 && after.Components <= before.Components))
        return fmt::format("items {} were lost, and {} components came back", fmt::join(removed, " "),
                           after.Components - before.Components);
    return "";
}

std::string CheckArenaItems(const std::vector<int>& owned, const PlayerData& player) {
    std::vector<int> held = player.Storage;
    std::ranges::copy_if(player.Equipped, std::back_inserter(held), [](int id) { return id != PlayerData::EmptySlot; });
    std::ranges::sort(held);
    const std::vector<int> ids = Sorted(owned);
    // Equal sorted lists mean equal counts too: an item owned once but lying in both storage and a
    // slot is a fault.
    if (held == ids) return "";
    return fmt::format("the arena owns items [{}], but storage and ship hold [{}]", fmt::join(ids, " "),
                       fmt::join(held, " "));
}

}  // namespace Playtest
