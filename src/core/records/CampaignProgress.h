/*
 * Holds the plain data of campaign progress and describes each field under its JSON name. The
 * describing function is a template over the record type, so that a derived record can list these
 * fields as part of its own, as SaveData does. Both structs compare by value, member by member.
 * The member initialisers give the state of a campaign before any starting blueprints are granted.
 */
#pragma once

#include <string>
#include <vector>

#include "core/records/PlayerData.h"

namespace Korvane {

struct MissionData {
    static void DescribeJson(JsonFields<MissionData>& fields) {
        fields.Add("MissionName", &MissionData::MissionName);
        fields.Add("PercentSuccess", &MissionData::PercentSuccess);
    }

    bool operator==(const MissionData&) const = default;

    /// The level's scene name.
    std::string MissionName;
    float PercentSuccess = 0;
};

/// What the local save and the cloud save both hold.
struct CampaignProgress {
    /// The level of a system that has not been bought.
    static constexpr int NotOwned = -1;

    // Record is the type whose field list is being filled. The pointers name members of this base,
    // and they also work on an object of a class derived from it.
    template <class Record>
    static void DescribeJson(JsonFields<Record>& fields) {
        fields.Add("CampaignStarted", &CampaignProgress::CampaignStarted);
        fields.Add("LastMissionPlayed", &CampaignProgress::LastMissionPlayed);
        fields.Add("PassedLevels", &CampaignProgress::PassedLevels);
        fields.Add("StoryNotificationsShown", &CampaignProgress::StoryNotificationsShown);
        fields.Add("BlueprintsDone", &CampaignProgress::BlueprintsDone);
        fields.Add("MissionsDatas", &CampaignProgress::MissionsDatas);
        fields.Add("SystemLevelMainWeapon", &CampaignProgress::SystemLevelMainWeapon);
        fields.Add("SystemLevelRockets", &CampaignProgress::SystemLevelRockets);
        fields.Add("SystemLevelPlasmaGun", &CampaignProgress::SystemLevelPlasmaGun);
        fields.Add("SystemLevelArmor", &CampaignProgress::SystemLevelArmor);
        fields.Add("SystemLevelResurrection", &CampaignProgress::SystemLevelResurrection);
        fields.Add("SystemLevelLighting", &CampaignProgress::SystemLevelLighting);
        fields.Add("SystemLevelRay", &CampaignProgress::SystemLevelRay);
        fields.Add("SystemLevelEnergyBomb", &CampaignProgress::SystemLevelEnergyBomb);
        fields.Add("SystemLevelMines", &CampaignProgress::SystemLevelMines);
        fields.Add("SystemLevelEnergyShield", &CampaignProgress::SystemLevelEnergyShield);
        fields.Add("Players", &CampaignProgress::Players);
        // The initialiser gives one player, but a file can hold an empty list. Code that asks for
        // player 0 through SaveData::GetPlayerData would then get an exception from at().
        fields.Require("a player", [](const CampaignProgress& progress) { return !progress.Players.empty(); });
    }

    bool operator==(const CampaignProgress&) const = default;

    /// The campaign lobby has been opened at least once.
    bool CampaignStarted = false;
    std::string LastMissionPlayed = "Level 1";
    std::vector<std::string> PassedLevels;
    std::vector<std::string> StoryNotificationsShown;
    std::vector<int> BlueprintsDone;
    std::vector<MissionData> MissionsDatas;
    // Main weapon, armor and lighting start at level 0, so they are owned from the outset. The
    // others start at NotOwned, and their first increase takes them from -1 to 0.
    int SystemLevelMainWeapon = 0;
    int SystemLevelRockets = NotOwned;
    int SystemLevelPlasmaGun = NotOwned;
    int SystemLevelArmor = 0;
    int SystemLevelResurrection = NotOwned;
    int SystemLevelLighting = 0;
    int SystemLevelRay = NotOwned;
    int SystemLevelEnergyBomb = NotOwned;
    int SystemLevelMines = NotOwned;
    int SystemLevelEnergyShield = NotOwned;
    std::vector<PlayerData> Players{PlayerData()};
};

}  // namespace Korvane
