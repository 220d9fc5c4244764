/*
 * Hands the component types of the widgets, and that of the loading screen, to the type registry
 * in one function.
 */
#include "engine/content/TypeRegistry.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/widgets/AnchorHelper.h"
#include "ui/widgets/HUDTime.h"
#include "ui/widgets/HoverAnimationView.h"
#include "ui/widgets/HoverTrigger.h"
#include "ui/widgets/InterfaceSounds.h"
#include "ui/widgets/LabelCounterEffect.h"
#include "ui/widgets/Orbit2D.h"
#include "ui/widgets/PopuplistItem.h"
#include "ui/widgets/ProgressBarDuplicator.h"
#include "ui/widgets/TweenLineRendererWidth.h"
#include "ui/widgets/TweenPositionComponent.h"
#include "ui/widgets/TweenProgressBar.h"
#include "ui/widgets/UICustomPopupList.h"
#include "ui/widgets/UIScroller.h"
#include "ui/widgets/UnscaledAnimationHelper.h"

namespace Korvane {

// The types are template arguments, so a new component needs its header included above as well as
// a place in one of these lists.
void RegisterUiWidgetTypes(TypeRegistry& types) {
    types.Add<LabelCounterEffect, TweenProgressBar, ProgressBarDuplicator, ProgressBarRescaleDuplicator, HUDTime>();
    // UICustomPopupList adds nothing to its base, yet it is a type of its own and is listed as
    // such.
    types.Add<UICustomPopupList, PopuplistItem, UIScroller, AnchorHelper, AnchorHelperSettingsContainer, Orbit2D>();
    types.Add<HoverTrigger, HoverAnimationView, UnscaledAnimationHelper, InterfaceSounds, LoadingScreen>();
    types.Add<TweenLineRendererWidth, TweenPositionComponent>();
}

}  // namespace Korvane
