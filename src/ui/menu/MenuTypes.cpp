/*
 * Adds the title screen, its mode choice and the campaign dialog to a type registry.
 */
#include "engine/content/TypeRegistry.h"
#include "ui/menu/GameModeView.h"
#include "ui/menu/MainMenuView.h"
#include "ui/menu/SingleModeDialog.h"

namespace Korvane {

void RegisterMenuTypes(TypeRegistry& types) { types.Add<MainMenuView, GameModeView, SingleModeDialog>(); }

}  // namespace Korvane
