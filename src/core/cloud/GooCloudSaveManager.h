#pragma once

#include <optional>
#include <string>

#include "core/services/ComponentSingleton.h"
#include "engine/platform/GameServices.h"

namespace Korvane::Google {

struct CloudSaveData;

/// Mirrors the campaign's progress to one saved game of the player's account. It does nothing until they are signed in.
class GooCloudSaveManager : public Component, public ComponentSingleton<GooCloudSaveManager> {
public:
    static void Describe(Fields<GooCloudSaveManager>& fields);

    /// The cloud's progress replaces that in memory, and the local file follows at the next save; unless, by
    /// `_conflicts`, the local record wins. Whichever loses is kept beside the local record.
    void Load();
    void Save();

private:
    static constexpr const char* _saveName = "mainsave";

    void OnCreate() override { BecomeLastingInstance(SpareCopy::DestroysObject); }

    void OpenCloud(Callback<ServiceStatus, const SavedGame&> onOpened) const;
    void OnSaveCallback(ServiceStatus status, const SavedGame& game);
    void OnLoadCallback(ServiceStatus status, const SavedGame& game);
    void OnRead(ServiceStatus status, const std::optional<std::string>& bytes);
    void TakeOrKeep(const CloudSaveData& cloud);

    DataSource _dataSource = DataSource::ReadCacheOrNetwork;
    ConflictResolution _conflicts = ConflictResolution::LongestPlaytime;
    /// When the saved game that is being read was last committed.
    std::optional<std::filesystem::file_time_type> _openedSavedAt;
};

}  // namespace Korvane::Google
