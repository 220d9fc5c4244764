#include "core/cloud/GooCloudSaveManager.h"

#include "core/cloud/CloudSaveData.h"
#include "core/cloud/GooAuthentification.h"
#include "core/events/SignalProvider.h"
#include "core/records/SaveData.h"
#include "core/services/ServiceLocator.h"
#include "core/storage/ISerializer.h"

namespace Korvane::Google {

namespace {

CampaignProgress& LiveProgress() { return SaveData::Instance(); }

/// Whether the device's record wins over the saved game, as the service's strategy would choose between its own two
/// versions. Of both, only the time of saving is known: no play time is committed, and there is no one to ask.
/// Every other strategy keeps the saved game, as the cloud did before it honoured any.
bool LocalWins(ConflictResolution conflicts, std::filesystem::file_time_type localSaved,
               const std::optional<std::filesystem::file_time_type>& cloudSaved) {
    return conflicts == ConflictResolution::MostRecentlySaved && cloudSaved && localSaved > *cloudSaved;
}

}  // namespace

void GooCloudSaveManager::Describe(Fields<GooCloudSaveManager>& fields) {
    fields.Add("_dataSource", &GooCloudSaveManager::_dataSource);
    fields.Add("_conflicts", &GooCloudSaveManager::_conflicts);
}

void GooCloudSaveManager::Load() {
    Log::Info("Try load cloud");
    if (GooAuthentification::Authentificated()) OpenCloud({this, &GooCloudSaveManager::OnLoadCallback});
}

void GooCloudSaveManager::Save() {
    Log::Info("Try save cloud");
    if (GooAuthentification::Authentificated()) OpenCloud({this, &GooCloudSaveManager::OnSaveCallback});
}

void GooCloudSaveManager::OpenCloud(Callback<ServiceStatus, const SavedGame&> onOpened) const {
    if (!GameServices::IsSignedIn()) Log::Warning("OpenCloud warning! authenticated = False");
    GameServices::Open(_saveName, _dataSource, _conflicts, std::move(onOpened));
}

void GooCloudSaveManager::OnSaveCallback(ServiceStatus status, const SavedGame& game) {
    if (status != ServiceStatus::Success) {
        Log::Error("OnSaveCallback error!");
        SignalProvider::OnSaveFailedSignal().Dispatch(SaveProblem::Cloud);
        return;
    }
    const auto report = [](ServiceStatus committed) {
        Log::Info("Save cloud data {}!", committed == ServiceStatus::Success ? "success" : "is not success");
        // The local record is whole, but the next start would find the cloud's older copy.
        if (committed != ServiceStatus::Success) SignalProvider::OnSaveFailedSignal().Dispatch(SaveProblem::Cloud);
    };
    GameServices::Commit(game, CloudSaveData{LiveProgress()}.ToBytes(), {this, report});
}

void GooCloudSaveManager::OnLoadCallback(ServiceStatus status, const SavedGame& game) {
    if (status == ServiceStatus::Success) {
        _openedSavedAt = game.LastModified;
        GameServices::Read(game, {this, &GooCloudSaveManager::OnRead});
    } else {
        SaveData::Reload();
    }
}

void GooCloudSaveManager::OnRead(ServiceStatus status, const std::optional<std::string>& bytes) {
    if (status != ServiceStatus::Success) {
        Log::Info("Load cloud data is not success! Local save loaded!");
        SaveData::Reload();
    } else if (!bytes) {
        Log::Info("Load cloud data is null!");
    } else if (const auto data = CloudSaveData::FromBytes(*bytes)) {
        TakeOrKeep(*data);
    } else {
        Log::Warning("Load cloud data is corrupted! Can't deserialize!");
    }
}

// The saved game and the device's record are the two versions of a conflict. Taking the saved game whatever the device
// held lost all progress made while the cloud folder was away or could not be written; so `_conflicts` chooses, and the
// version that loses is written beside the record rather than dropped.
void GooCloudSaveManager::TakeOrKeep(const CloudSaveData& cloud) {
    const CampaignProgress& local = LiveProgress();
    ISerializer& records = Service<ISerializer>();
    const auto localSaved = records.SavedAt(SaveData::SerrializationRecordName);
    // A campaign that was never saved, or whose record could not be read, holds nothing that could be lost.
    const bool localCounts = localSaved && SaveData::IsFromRecord() && local != cloud;

    if (localCounts && LocalWins(_conflicts, *localSaved, _openedSavedAt)) {
        SaveData older;
        static_cast<CampaignProgress&>(older) = cloud;
        const auto kept = records.SaveAside(SaveData::SerrializationRecordName, "cloud", older);
        if (kept) Log::Warning("The cloud's progress is older than the local save, and is kept as {}", *kept);
        // The cloud then holds the newer one, for every other device; it is written over only once kept.
        if (kept) Save();
        return;
    }
    if (localCounts) {
        const auto kept = records.SaveAside(SaveData::SerrializationRecordName, "replaced", SaveData::Instance());
        // Never replaced with nothing kept: the cloud's copy stays where it is, for another start.
        if (!kept) return;
        Log::Warning("The cloud's progress replaces the local save, which is kept as {}", *kept);
    }
    LiveProgress() = cloud;
    Log::Info("Load cloud data success!");
}

}  // namespace Korvane::Google
