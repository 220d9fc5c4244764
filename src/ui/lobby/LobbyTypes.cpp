/*
 * Adds the campaign lobby's five component types, among them the story note panel, to the registry
 * it is given.
 */
#include "engine/content/TypeRegistry.h"
#include "ui/lobby/LobbyShortcuts.h"
#include "ui/lobby/MissionsPanelView.h"
#include "ui/lobby/StoryNotificationView.h"
#include "ui/lobby/UILobbyStars.h"

namespace Korvane {

void RegisterLobbyTypes(TypeRegistry& types) {
    types.Add<MissionsPanelView, LobbyGamepadHelper, UIDoubleClickMission, UILobbyStars, StoryNotificationView>();
}

}  // namespace Korvane
