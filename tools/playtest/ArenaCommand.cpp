/*
 * Plays arena runs through the menus on autopilot and prints a line of figures for each. Every run
 * begins and ends in the arena lobby: the ship is refitted in the hangar, launched, flown to the
 * end, and the end dialog is closed to get back. That return matters, because the next run looks
 * for its buttons in the lobby. Any wait that runs out throws a Failure, which ends the whole
 * command.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "app/Launch.h"
#include "core/player/IEquipmentProvider.h"
#include "core/player/PlayerDataFasade.h"
#include "core/services/ServiceLocator.h"
#include "core/settings/UserSettings.h"
#include "core/utils/Constants.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Button.h"
#include "flow/arena/ArenaProgress.h"
#include "playtest/Album.h"
#include "playtest/Commands.h"
#include "playtest/Sight.h"
#include "ui/endlevel/EndlevelDialogView.h"
#include "ui/hangar/storage/StorageItemView.h"

namespace Playtest {

using namespace Korvane;

namespace {

constexpr float SecondsToLeave = 30;

/// How much a player would want an item, which only has to rank the items of one slot.
float Worth(const ShipEquipment& item) {
    using enum ShipIngameAttribute;
    // Cooldown and energy use count against an item, so the result can be negative. Attack 5,
    // capacity 100, regeneration 2, cooldown 3 and consumption 10 give 50 + 10 + 8 - 3 - 2 = 63.
    return 10 * item.ValueOf(Attack) + 0.1f * item.ValueOf(ReactorCapacity) + 4 * item.ValueOf(ReactorRegeneration) -
           item.ValueOf(SystemCooldown) - 0.2f * item.ValueOf(SystemEnergyConsumption);
}

/// What each slot holds now.
std::map<int, float> FittedWorth() {
    // A slot with nothing in it gets no entry, which lets the caller tell an empty slot from an
    // item worth 0.
    std::map<int, float> fitted;
    for (const int id : Service<PlayerDataFasade>().GetEquipped()) {
        if (id == PlayerData::EmptySlot) continue;
        if (const auto item = Service<IEquipmentProvider>().GetById(id)) fitted[item->Slot().SlotIndex] = Worth(*item);
    }
    return fitted;
}

/// In the hangar, right-clicks the stored item that most improves a slot, again and again. Returns how many it fitted.
int FitTheBest(Driver& driver) {
    driver.Tap(driver.Locate("Lobby/Dock/To hangar"));
    driver.Wait(1);
    int fitted = 0;
    for (int tries = 0; tries < 8; ++tries) {
        // Read afresh on each pass, since the last click changed what is worn.
        const auto worn = FittedWorth();
        Ref<StorageItemView> best;
        float gain = 0;
        for (const auto& stored : World::FindComponents<StorageItemView>()) {
            if (!stored->Equipment || !FindOnScreen(stored->Object())) continue;
            const int slot = stored->Equipment->Slot().SlotIndex;
            // An empty slot counts as worth -1,000,000, so filling one comes before any ordinary
            // upgrade: an item worth 63 gains 1,000,063 there, but only 13 over a fitted 50.
            const float better = Worth(*stored->Equipment) - (worn.contains(slot) ? worn.at(slot) : -1e6f);
            // The gain must be above 0, so two equally good items are not swapped back and forth
            // until the tries run out.
            if (better > gain) std::tie(best, gain) = std::tuple(stored, better);
        }
        if (!best) break;
        // The place can be read without a check: the item was on screen in the search above, and
        // no frame has run since.
        driver.RightClick(*FindOnScreen(best->Object()));
        driver.Wait(0.5f);
        ++fitted;
    }
    driver.Tap(driver.Locate("Hangar/TopBar/Back"));
    driver.Wait(1);
    return fitted;
}

/// Waits for the end dialog to let the player go on, and goes on.
void LeaveTheRun(Driver& driver, const PictureOptions& pictures, int run) {
    Ref<EndlevelDialogView> dialog;
    driver.Await([&] { return bool(dialog = World::FindComponent<EndlevelDialogView>()); }, "the end dialog", 10);
    Ref<Button> button;
    for (const auto& candidate : dialog->Object().GetAllInChildren<Button>()) {
        if (candidate->Object().Name() == "Continue") button = candidate;
    }
    // If the dialog has no button of that name, this wait fails after its 30 seconds rather than a
    // null button being used.
    driver.Await([&] { return button && button->IsEnabled(); }, "the end dialog's button", SecondsToLeave);
    driver.Wait(2);
    TakePicture(pictures.Folder, fmt::format("arena {} end", run));
    driver.Tap(driver.Locate("Continue"));
    driver.AwaitScene(Constants::ArenaLobbySceneName);
}

}  // namespace

std::string ArenaCommand(Driver& driver, int runs, const PlayOptions& options) {
    StartGame(driver, FirstScene);
    driver.AwaitScene(Constants::MainSceneName);
    UserSettings::Instance().Difficulty = options.Difficulty;
    driver.Tap(driver.Locate("Modes/Arena"));
    driver.AwaitScene(Constants::ArenaLobbySceneName);

    int victories = 0;
    for (int run = 1; run <= runs; ++run) {
        const int fitted = FitTheBest(driver);
        TakePicture(options.Pictures.Folder, fmt::format("arena {} lobby", run));
        ArenaProgress& progress = Service<ArenaProgress>();
        // Score and item count are copied before the launch, because `progress` refers to the live
        // service and shows the new figures after the run.
        const int scoreBefore = progress.GetScore();
        const auto owned = progress.GetEquipment().size();

        driver.Tap(driver.Locate("Lobby/Dock/Launch"));
        driver.AwaitScene(Constants::ArenaSceneName);
        const FlightReport report = FlyToTheEnd(driver, options.Pictures, fmt::format("arena {}", run));
        LeaveTheRun(driver, options.Pictures, run);

        victories += report.IsVictory;
        fmt::print(
            "run {}: {}, {:.0f} s, fitted {} before it, score {} -> {}, streak {}, items {} -> {}, lost {:.0f} "
            "of {:.0f} health, firepower {:.0f}\n",
            run, report.IsVictory ? "victory" : "defeat", report.Seconds, fitted, scoreBefore, progress.GetScore(),
            progress.GetSuccessfulRunsCount(), owned, progress.GetEquipment().size(),
            std::reduce(report.HealthLost.begin(), report.HealthLost.end()), report.MaxHealth, report.Firepower);
    }
    const ArenaProgress& progress = Service<ArenaProgress>();
    return fmt::format("{} arena runs: {} victories, score {}, best score {}, streak {}", runs, victories,
                       progress.GetScore(), progress.GetBestScore(), progress.GetSuccessfulRunsCount());
}

}  // namespace Playtest
