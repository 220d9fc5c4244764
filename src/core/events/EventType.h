#pragma once

namespace Korvane {

/// The events of the bus, each with what it carries.
enum class EVENT_TYPE {
    EMPTY_EVENT,
    PLAYER_GET_DAMAGE,           ///< [ship, float damage after the difficulty's scaling]
    ENEMY_DIED,                  ///< the enemy
    PLAYER_SHIP_CREATED,         ///< the ship
    PLAYER_GAIN_LOOT_COMPONENT,  ///< the LootBase
    LOOT_COMPONENT_DESTOYED,     ///< the LootBase
    MATERIA_COLLECTED_NOW,
    ENEMY_SPAWNED,               ///< the enemy
    COUNT_ENEMIES_FROM_SPAWNER,  ///< [enemy template, int amount]
    END_MISSION_VICTORY,
    UI_REFRESH_HANGAR_SYSTEMS,
    UI_INIT_SUPER_WEAPON,  ///< [ShipSystemsType, int charges, int maximum charges]
    PLAYER_GUN_SHOT,       ///< ShipSystemsType
    PLAYER_USED_SHIELD,
    UI_HANGAR_SET_TOOLTIP_LOCALIZE,  ///< std::string, the text's key
    PAUSE_REQUEST,
    END_MISSION_FAIL,
    UI_CLICK_BUTTON,
    UI_CHANGE_SCHEME_INPUT,
    UI_REFRESH_INPUT,
    UI_CAMERA_USE_MOUSE,  ///< bool
    BOSS_SPAWNED,         ///< the boss
    BOSS_ACTIVATED,
    TOGGLE_POSTPROCESSING,  ///< bool
    TRY_USE_SUPER_WEAPON,   ///< ShipSystemsType
};

}  // namespace Korvane
