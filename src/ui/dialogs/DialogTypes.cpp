/*
 * Adds the dialogs, the panels that host them and the notices to the type registry in one call.
 */
#include "engine/content/TypeRegistry.h"
#include "ui/dialogs/DisableOnIngameMenu.h"
#include "ui/dialogs/IngameMenuView.h"
#include "ui/dialogs/IngamePanelView.h"
#include "ui/dialogs/NotificationView.h"
#include "ui/dialogs/PauseRequester.h"
#include "ui/dialogs/SaveProblemNotice.h"
#include "ui/dialogs/SceneProblemNotice.h"
#include "ui/dialogs/YesNoDialogView.h"

namespace Korvane {

void RegisterDialogTypes(TypeRegistry& types) {
    // BaseAnimatedDialog, whose constructor is protected, is not listed; types such as
    // FoldedDialog bring in its fields through Include.
    types.Add<MenuBase, FoldedDialog, ConfirmationDialog, UpperMenuView, PanelMenuBase, YesNoDialogView,
              NotificationView, DisableNavigationOnIngameMenu, PauseRequester, IngameMenuView, IgnameMenuListener,
              IngamePanelView, SaveProblemNotice, SceneProblemNotice>();
}

}  // namespace Korvane
