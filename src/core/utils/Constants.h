#pragma once

/// Names that code and content share.
namespace Korvane::Constants {

inline constexpr const char* EnemyProjectileLayerName = "EnemyProjectile";
inline constexpr const char* EnemyMissileLayerName = "EnemyMissile";
inline constexpr const char* PlayerProjectileLayerName = "ShipProjectile";
inline constexpr const char* ScrollableBackgroundName = "ScrollableBackground";
inline constexpr const char* ShipUiController = "ShipUIContainer";
inline constexpr const char* BlueprintComponent = "BlueprintComponent";

inline constexpr const char* IntroSceneName = "intro";
inline constexpr const char* LoadingSceneName = "LoadingScreen";
inline constexpr const char* MainSceneName = "main";
inline constexpr const char* LobbySceneName = "lobby";
inline constexpr const char* ArenaLobbySceneName = "ArenaHangar";
inline constexpr const char* ArenaSceneName = "Arena";
inline constexpr const char* VideoSceneName = "Video";
inline constexpr const char* TutorialSceneName = "Level 0";
inline constexpr const char* FirstGameLevelName = "Level 1";
inline constexpr const char* LastGameLevelName = "Level 20";

/// What the game says on its way out when it cannot find a scene that it cannot go on without.
inline constexpr const char* DamagedContentMessage = "The game's content is missing or damaged.";

inline constexpr const char* CampaignModeAlias = "Campaign";
inline constexpr const char* ArenatModeAlias = "Arena";

}  // namespace Korvane::Constants
