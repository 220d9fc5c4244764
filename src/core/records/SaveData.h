#pragma once

#include <string>
#include <string_view>

#include "core/records/CampaignProgress.h"

namespace Korvane {

enum class ShipSystemsType;

/// The campaign's record. Change it in place, then Save(); nothing here saves unless it says so.
class SaveData : public CampaignProgress {
public:
    static constexpr std::string_view SerrializationRecordName = "saves";

    /// Loaded on first use. Do not keep references into it: a reload replaces what it holds.
    static SaveData& Instance();
    /// Whether the record is in memory; asking reads nothing.
    static bool IsLoaded();
    /// Whether what is in memory was read from the file, rather than begun as a new campaign.
    static bool IsFromRecord();
    /// Reads the file again. Without a usable one this is a new campaign, which is written at the next save.
    static SaveData& Reload();
    static void Save();
    /// Deletes the file and forgets the progress.
    static void Reset();

    static void DescribeJson(JsonFields<SaveData>& fields);

    void SaveLocal();

    PlayerData& GetPlayerData(int idx) { return Players.at(idx); }

    /// NotOwned, or an index into the system's levels. A file may hold one beyond the last.
    int GetLevelShipSystem(ShipSystemsType systemType) const;
    void IncreaseLevelShipSystem(ShipSystemsType systemType);

    bool IsLevelPassed(std::string_view sceneName) const;
    /// Saves, the first time for each level.
    void MarkLevelPassed(const std::string& levelName);

    bool IsStoryNotificaionShown(std::string_view stringId) const;
    void MarkStoryNotificaionShown(std::string stringId) { StoryNotificationsShown.push_back(std::move(stringId)); }

    /// The tutorial is optional, so it always counts as done; completing it only saves.
    bool IsTutorialComplete() const { return true; }
    static void CompleteTutorial() { Save(); }

    void ClearNewBlueprints();
};

}  // namespace Korvane
