#include "core/cloud/GooCloudSaveManager.h"

#include "core/cloud/CloudSaveData.h"
#include "core/cloud/GooAuthentification.h"
#include "core/records/SaveData.h"

namespace Korvane::Google {

namespace {

CampaignProgress& LiveProgress() { return SaveData::Instance(); }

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
        return;
    }
    const auto report = [](ServiceStatus committed) {
        Log::Info("Save cloud data {}!", committed == ServiceStatus::Success ? "success" : "is not success");
    };
    GameServices::Commit(game, CloudSaveData{LiveProgress()}.ToBytes(), {this, report});
}

void GooCloudSaveManager::OnLoadCallback(ServiceStatus status, const SavedGame& game) {
    if (status == ServiceStatus::Success) {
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
        LiveProgress() = *data;
        Log::Info("Load cloud data success!");
    } else {
        Log::Warning("Load cloud data is corrupted! Can't deserialize!");
    }
}

}  // namespace Korvane::Google
