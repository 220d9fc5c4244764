/*
 * Shared spellings of the tags, so that a lookup such as ShowNotificaion's and a test such as
 * IsPlayerTag use the same text. The value counts, not the constant's name: Player stands for
 * "PlayerShip".
 */
#pragma once

/// The tags that authored objects carry.
namespace Korvane::Tags {

inline constexpr const char* Player = "PlayerShip";
inline constexpr const char* DestructionBorder = "DestructionBorders";
inline constexpr const char* SpawnersActivationTrigger = "SpawnerActivationTrigger";
inline constexpr const char* EnemyActivationTrigger = "EnemyActivationTrigger";
inline constexpr const char* ProjectileScanner = "ProjectileScannerTag";
inline constexpr const char* Ateroid = "Asteroid";
inline constexpr const char* UICamera = "UICamera";
inline constexpr const char* SpaceScroll = "SpaceScroll";

}  // namespace Korvane::Tags
