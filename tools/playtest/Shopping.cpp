/*
 * Spends the saved player's materia and components by working the hangar's interface as a player
 * would. Decisions are read from the save and the catalogues, while purchases, builds and fittings
 * are made by taps and drags through the Driver; after each one the save is read again to confirm
 * that it took effect. GoShopping upgrades systems first, then builds and fits items, and expects
 * to start on the map, where the buttons to both screens are. WhatIsAffordable uses the same price
 * and stock checks but touches nothing on the screen.
 */
#include "playtest/Shopping.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "combat/systems/ShipSystemsController.h"
#include "core/catalogue/BlueprintsDatabase.h"
#include "core/catalogue/Items.h"
#include "core/records/SaveData.h"
#include "core/records/ShipSystemsType.h"
#include "engine/content/EnumNames.h"
#include "playtest/Outfit.h"
#include "playtest/Sight.h"
#include "ui/hangar/HangarView.h"
#include "ui/hangar/fitting/ShipSlot.h"

namespace Playtest {

using namespace Korvane;

namespace {

PlayerData& Player() { return SaveData::Instance().GetPlayerData(0); }

// Gives the price of the next level, or -1 if there is none. Levels count from 0, so with a
// maximum of 5 a system at level 4 is finished, and one at level 3 gets the price of level 4.
// Callers must test for the negative value before they compare prices.
int Price(ShipSystemsType system) {
    const int level = SaveData::Instance().GetLevelShipSystem(system);
    const auto systems = ShipSystemsController::Instance();
    if (level + 1 >= systems->GetMaxLevelForSystem(system)) return -1;
    return systems->GetPriceLevelForSystem(system, level + 1);
}

std::vector<ShipSystemsType> AllSystems() {
    std::vector<ShipSystemsType> all;
    // Relies on the enum running from 0 without gaps and on EnergyShield being its last value; a
    // system added after that one would be left out.
    for (int i = 0; i <= static_cast<int>(ShipSystemsType::EnergyShield); ++i)
        all.push_back(static_cast<ShipSystemsType>(i));
    return all;
}

/// The next upgrade to save up for: the first of the usual ones not yet bought, then the cheapest of the rest.
std::optional<ShipSystemsType> NextWish() {
    const SaveData fresh;
    std::map<ShipSystemsType, int> wanted;
    for (const ShipSystemsType system : UsualUpgrades()) {
        // Counts up from the level in a fresh save, so each entry in the usual order stands for a
        // definite level. If a system starts at 0, its first entry means level 1 and its second
        // level 2; a player who has level 1 passes over the first and is offered the second when
        // its turn comes.
        const int level = ++wanted.try_emplace(system, fresh.GetLevelShipSystem(system)).first->second;
        if (SaveData::Instance().GetLevelShipSystem(system) < level && Price(system) >= 0) return system;
    }
    std::optional<ShipSystemsType> cheapest;
    for (const ShipSystemsType system : AllSystems()) {
        // The strict comparison keeps the earlier system when two cost the same.
        if (Price(system) >= 0 && (!cheapest || Price(system) < Price(*cheapest))) cheapest = system;
    }
    return cheapest;
}

bool IsInStock(const Blueprint& blueprint) {
    ComponentCounts needed{};
    // A blueprint names a component once for each piece it needs, so one that lists the same Id
    // three times needs three in stock.
    for (const auto& component : blueprint.Components) ++needed.at(component.Id);
    for (std::size_t kind = 0; kind < needed.size(); ++kind) {
        if (Player().Components.at(kind) < needed[kind]) return false;
    }
    return true;
}

/// Owned blueprints whose components are all there, the newest first.
std::vector<const Blueprint*> Buildable() {
    // Each blueprint is checked against the whole stock on its own. Two that need the same
    // components can both be listed although only one can be built, so the list must be made again
    // after every build.
    std::vector<const Blueprint*> buildable;
    for (const int id : Player().Blueprints) {
        const Blueprint* blueprint = BlueprintsDatabase::Instance().GetByItemId(id);
        if (blueprint && IsInStock(*blueprint)) buildable.push_back(blueprint);
    }
    std::ranges::stable_sort(buildable, std::greater{}, &Blueprint::UnlockLevel);
    return buildable;
}

/// Later blueprints make better items, as far as a player can tell.
int Rank(int itemId) {
    const Blueprint* blueprint = BlueprintsDatabase::Instance().GetByItemId(itemId);
    // Items without a blueprint rank below those with one, and equal to each other.
    return blueprint ? blueprint->UnlockLevel : -1;
}

void TapWhenShown(Driver& driver, std::string_view name) { driver.Tap(driver.Locate(name)); }

/// Scrolls the list, down and then back up, until the item in it shows.
Vec2 Reveal(Driver& driver, const std::string& list, const std::string& item) {
    constexpr int Swipes = 6;
    constexpr float Reach = 60;
    driver.Wait(0.3f);
    // The first six swipes move the finger 120 pixels up the screen and the next six move it back
    // down, so an item on either side of the starting position can come into view. The list is
    // located afresh for each swipe.
    for (int swipe = 0; swipe < 2 * Swipes && !FindObjectOnScreen(item); ++swipe) {
        const Vec2 middle = driver.Locate(list);
        const Vec2 step(0, swipe < Swipes ? Reach : -Reach);
        driver.Drag(middle - step, middle + step);
    }
    return driver.Locate(item);
}

/// The storage's filter for items of that kind.
std::string FilterFor(EquipmentType type) {
    switch (type) {
        case EquipmentType::Gun: return "Filters/Guns";
        case EquipmentType::Engine: return "Filters/Engines";
        case EquipmentType::Reactor: return "Filters/Reactors";
        case EquipmentType::System: return "Filters/Systems";
        case EquipmentType::Armor: return "Filters/Barriers";
        case EquipmentType::None: break;
    }
    return "Filters/All";
}

// The text completes the sentence in the message, as in "the hangar did not build ...", so it has
// to begin with a bare verb.
void Expect(bool condition, std::string_view what) {
    if (!condition) throw Failure(fmt::format("the hangar did not {}", what));
}

std::vector<std::string> UpgradeSystems(Driver& driver) {
    std::vector<std::string> bought;
    TapWhenShown(driver, "To systems");
    driver.Await([] { return FindObjectOnScreen("ShipSystems/TopBar/Back").has_value(); }, "the ship's systems");
    // Stops at the first wish that costs too much, even if another system is affordable, because
    // the materia is being saved for that wish. The check after each tap also keeps the loop from
    // repeating a purchase that did not go through.
    for (auto wish = NextWish(); wish && Price(*wish) <= Player().Materia; wish = NextWish()) {
        const int level = SaveData::Instance().GetLevelShipSystem(*wish);
        // Read before the tap, since afterwards Price would give the cost of the following level.
        const int price = Price(*wish);
        const std::string name(EnumName(*wish));
        TapWhenShown(driver, name + "/Buy");
        Expect(SaveData::Instance().GetLevelShipSystem(*wish) == level + 1, "sell " + name);
        // The purchase raises the level by one and the display counts from 1, hence 2: from a
        // stored 0 the text says 2.
        bought.push_back(fmt::format("{} {} ({})", name, level + 2, price));
    }
    TapWhenShown(driver, "ShipSystems/TopBar/Back");
    return bought;
}

std::vector<std::string> BuildAndFit(Driver& driver) {
    std::vector<std::string> done;
    // Noted before the hangar opens, because it decides whether there is a notice to dismiss
    // there.
    const bool hasNews = Player().HasNewBlueprints();
    const bool hasWork = hasNews || !Buildable().empty();
    if (!hasWork) return done;

    TapWhenShown(driver, "To hangar");
    if (hasNews) TapWhenShown(driver, "Dismiss");
    // Building spends components, so the newest that can still be built comes each time.
    for (auto buildable = Buildable(); !buildable.empty(); buildable = Buildable()) {
        const EquipmentPtr item = Items::Instance().GetById(buildable.front()->ItemId);
        Expect(item != nullptr, fmt::format("know the item {}", buildable.front()->ItemId));
        const auto before = Player().Storage.size();
        driver.Tap(Reveal(driver, "Workshop/Blueprints", item->NameKey() + "Blueprint"));
        TapWhenShown(driver, "Build");
        Expect(Player().Storage.size() == before + 1, "build " + item->NameKey());
        done.push_back("built " + item->NameKey());
    }

    // A copy, so that changes which fitting makes to the storage cannot disturb the loop.
    const auto storage = Player().Storage;
    for (const int id : storage) {
        const EquipmentPtr item = Items::Instance().GetById(id);
        if (!item) continue;
        const int slot = item->Slot().SlotIndex;
        const int fitted = Player().Equipped.at(slot);
        // An empty slot takes any item, a filled one only an item of higher rank: with 4 fitted,
        // another 4 stays in storage and a 6 goes in. The slot is read anew for each item, so a
        // still better one later in the list replaces it again.
        if (fitted != PlayerData::EmptySlot && Rank(fitted) >= Rank(id)) continue;
        const auto place = HangarView::Instance()->GetSlot(slot);
        Expect(place != nullptr, fmt::format("show slot {}", slot));
        TapWhenShown(driver, FilterFor(item->Type()));
        driver.Drag(Reveal(driver, "Storage/List", item->NameKey()), driver.Locate(place->Object().Name()));
        Expect(Player().Equipped.at(slot) == id, "fit " + item->NameKey());
        done.push_back("fitted " + item->NameKey());
    }
    TapWhenShown(driver, "Hangar/TopBar/Back");
    return done;
}

}  // namespace

Affordable WhatIsAffordable() {
    Affordable affordable;
    for (const ShipSystemsType system : AllSystems()) {
        const int price = Price(system);
        // Each upgrade is weighed against the full sum. With 100 materia, two upgrades at 80 count
        // as 2, though only one of them could be bought.
        if (price >= 0 && price <= Player().Materia) ++affordable.Upgrades;
    }
    affordable.Blueprints = static_cast<int>(Buildable().size());
    return affordable;
}

std::string GoShopping(Driver& driver) {
    const int materia = Player().Materia;
    std::vector<std::string> done = UpgradeSystems(driver);
    const std::vector<std::string> items = BuildAndFit(driver);
    done.insert(done.end(), items.begin(), items.end());
    driver.Await([] { return FindObjectOnScreen("Launch").has_value(); }, "the map", 10);
    // Dismissing a notice adds no entry, so a visit that did only that also gives an empty string.
    if (done.empty()) return "";
    return fmt::format("spent {} materia: {}; {} left", materia - Player().Materia, fmt::join(done, ", "),
                       Player().Materia);
}

}  // namespace Playtest
