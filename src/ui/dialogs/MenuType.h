#pragma once

namespace Korvane {

/// What has opened or closed over the game.
enum class MenuType { StoryNotification, IngameMenu, Confirmation };

}  // namespace Korvane
