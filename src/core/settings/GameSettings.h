#pragma once

#include <array>
#include <string_view>

#include "core/catalogue/AttributeTable.h"
#include "core/records/ComponentCounts.h"
#include "core/settings/PlayerShipDefaultData.h"

namespace Korvane {

/// The tuning that is fixed for the whole game.
class GameSettings {
public:
    static constexpr float OverheatLimit = 15;
    static constexpr float DefaultSoundValue = 0.5f;
    static constexpr float DefaultSoundMainWeaponValue = 0.5f;
    static constexpr float DefaultMusicValue = 0.35f;
    static constexpr float GamepadThreshold = 0.1f;

    static constexpr bool ShowVideos = true;
    static constexpr bool ShowStoryNotifications = true;
    /// The levels that a story video follows, and those that one comes before.
    static constexpr std::array<std::string_view, 2> VideoLevels{"Level 2", "Level 20"};
    static constexpr std::array<std::string_view, 1> ShowVideoBeforeLevels{"Level 1"};

    static constexpr float EquipmentDisassembleComponentRatio = 0.2f;
    static constexpr int MateriaToCreateComponent = 100;
    static constexpr int ComponentsVariations = std::tuple_size_v<ComponentCounts>;

    static constexpr const char* PlayerShipDefaultDataPath = "Player Ship/Player Ship Default Data";
    static constexpr const char* ArenaSettingsPath = "Settings/ArenaSettings";
    static constexpr const char* ArenaEquipmentSettingsPath = "Settings/ArenaEquipmentSettings";

    /// Loads the ship's base values into the tables below.
    static void Init();

    /// Null until Init.
    static Ref<Korvane::PlayerShipDefaultData> PlayerShipDefaultData();
    /// What an unfitted ship flies with.
    static const AttributeTable<float>& ShipDefaultStats();
    /// What fills a stat bar in the hangar.
    static const AttributeTable<float>& MaxAttributes();
    /// What the hangar shows for an unfitted ship, and what it multiplies an attribute by for display.
    static const AttributeTable<int>& DefaultAttributes();
    static const AttributeTable<float>& HangarAttributesScales();

    static int GetDefaultAttributeValue(ShipIngameAttribute attr) { return DefaultAttributes().Get(attr, 0); }
    static float GetHangarScaleForAttribute(ShipIngameAttribute attr) { return HangarAttributesScales().Get(attr, 1); }

    static bool& SoundOnStartAplicationIsPlayed();
};

}  // namespace Korvane
