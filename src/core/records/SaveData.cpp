/*
 * Keeps the one campaign record in memory and passes it to and from the serializer. Instance()
 * returns the loaded record or goes through Reload(), which takes the stored one or begins a new
 * campaign. The static Save() writes that record locally, then calls on the cloud manager if there
 * is one. Reset() also empties the memory, so the next Instance() loads again.
 */
#include "core/records/SaveData.h"

#include <algorithm>

#include "core/cloud/GooCloudSaveManager.h"
#include "core/records/ShipSystemsType.h"
#include "core/services/ServiceLocator.h"
#include "core/storage/ISerializer.h"
#include "core/utils/SaturatingAdd.h"
#include "core/vesklib/CollectionUtils.h"

namespace Korvane {
namespace {

constexpr std::array StartingBlueprints{87, 20};

// FromRecord is set at each reload and left alone by Reset(), so it means something only while
// Save holds a value. IsFromRecord() checks both for that reason.
struct LoadedRecord {
    std::optional<SaveData> Save;
    bool FromRecord = false;
};

LoadedRecord& Current() { return State<LoadedRecord>(); }
std::optional<SaveData>& Loaded() { return Current().Save; }

SaveData NewCampaign() {
    SaveData save;
    for (PlayerData& player : save.Players) {
        // Going through AddBlueprint makes the starting ids count as new as well as owned.
        for (int id : StartingBlueprints) player.AddBlueprint(id);
    }
    return save;
}

// Gives a pointer to member, so that reading and raising a level share one mapping. It is null for
// a type without a level, such as DamageGunBooster, and both callers must test for that.
int CampaignProgress::*LevelField(ShipSystemsType systemType) {
    switch (systemType) {
        case ShipSystemsType::MainWeapon: return &CampaignProgress::SystemLevelMainWeapon;
        case ShipSystemsType::Rockets: return &CampaignProgress::SystemLevelRockets;
        case ShipSystemsType::PlasmaGun: return &CampaignProgress::SystemLevelPlasmaGun;
        case ShipSystemsType::Armor: return &CampaignProgress::SystemLevelArmor;
        case ShipSystemsType::Resurrection: return &CampaignProgress::SystemLevelResurrection;
        case ShipSystemsType::Lighting: return &CampaignProgress::SystemLevelLighting;
        case ShipSystemsType::Ray: return &CampaignProgress::SystemLevelRay;
        case ShipSystemsType::EnergyBomb: return &CampaignProgress::SystemLevelEnergyBomb;
        case ShipSystemsType::Mines: return &CampaignProgress::SystemLevelMines;
        case ShipSystemsType::EnergyShield: return &CampaignProgress::SystemLevelEnergyShield;
        default: return nullptr;
    }
}

}  // namespace

SaveData& SaveData::Instance() { return Loaded() ? *Loaded() : Reload(); }

bool SaveData::IsLoaded() { return Loaded().has_value(); }

bool SaveData::IsFromRecord() { return IsLoaded() && Current().FromRecord; }

SaveData& SaveData::Reload() {
    auto stored = Service<ISerializer>().Load<SaveData>(SerrializationRecordName);
    Current().FromRecord = stored.has_value();
    Loaded() = std::move(stored).value_or(NewCampaign());
    return *Loaded();
}

void SaveData::Save() {
    Instance().SaveLocal();
    if (const auto cloud = Google::GooCloudSaveManager::Instance()) cloud->Save();
}

void SaveData::Reset() {
    Service<ISerializer>().Delete(SerrializationRecordName);
    Loaded().reset();
}

void SaveData::DescribeJson(JsonFields<SaveData>& fields) {
    CampaignProgress::DescribeJson(fields);
    // This is computed by a function and has no field to load into, so it is written but not read
    // back.
    fields.AddWriteOnly("IsTutorialComplete", &SaveData::IsTutorialComplete);
}

void SaveData::SaveLocal() {
    // Sorts the live record, not a copy, so the order in which items were added is gone after a
    // save.
    for (PlayerData& player : Players) std::ranges::sort(player.Storage);
    Service<ISerializer>().Save(SerrializationRecordName, *this);
}

int SaveData::GetLevelShipSystem(ShipSystemsType systemType) const {
    const auto field = LevelField(systemType);
    // A stored level below -1 reads as NotOwned: -7 gives -1, while 3 stays 3.
    return field ? std::max(this->*field, NotOwned) : NotOwned;
}

void SaveData::IncreaseLevelShipSystem(ShipSystemsType systemType) {
    // Counts from the clamped level, so a stored -7 becomes 0, not -6.
    if (const auto field = LevelField(systemType)) this->*field = SaturatingAdd(GetLevelShipSystem(systemType), 1);
}

bool SaveData::IsLevelPassed(std::string_view sceneName) const {
    return CollectionUtils::ContainsValue(PassedLevels, sceneName);
}

void SaveData::MarkLevelPassed(const std::string& levelName) {
    // Save() is static and writes Instance(), so the new level reaches the file only if this
    // object is that record.
    if (CollectionUtils::AddDistinct(PassedLevels, levelName)) Save();
}

bool SaveData::IsStoryNotificaionShown(std::string_view stringId) const {
    return CollectionUtils::ContainsValue(StoryNotificationsShown, stringId);
}

void SaveData::ClearNewBlueprints() {
    for (PlayerData& player : Players) player.ClearNewBlueprints();
}

}  // namespace Korvane
