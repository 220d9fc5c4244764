/*
 * Adds the options screen and its five tab dialogs to the type registry in one call; a new options
 * dialog has to join that list.
 */
#include "engine/content/TypeRegistry.h"
#include "ui/options/AudioSetingsDialog.h"
#include "ui/options/GameSettingsDialog.h"
#include "ui/options/GamepadControlsDialog.h"
#include "ui/options/OptionsView.h"
#include "ui/options/PcControlsDialog.h"
#include "ui/options/VideoSettingsDialog.h"

namespace Korvane {

void RegisterOptionsTypes(TypeRegistry& types) {
    types.Add<OptionsView, GameSettingsDialog, AudioSetingsDialog, PcControlsDialog, GamepadControlsDialog,
              VideoSettingsDialog>();
}

}  // namespace Korvane
