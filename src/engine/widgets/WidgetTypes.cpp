/*
 * Adds the widget components to the registry, one call for each group: the root, panels, pictures
 * and text, then layout and scrolling, input, controls and tweeners.
 */
#include "engine/content/TypeRegistry.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/PopupMenu.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/input/Draggable.h"
#include "engine/widgets/input/EventTrigger.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/input/KeyGrab.h"
#include "engine/widgets/input/KeyNavigation.h"
#include "engine/widgets/input/Modal.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/Table.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/pictures/SpriteAtlas.h"
#include "engine/widgets/scroll/CenterOnChild.h"
#include "engine/widgets/scroll/ScrollBar.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/text/Typewriter.h"
#include "engine/widgets/tweeners/Tweeners.h"

namespace Engine {

void RegisterWidgetTypes(TypeRegistry& types) {
    types.Add<InterfaceRoot, Widget, Picture, SpriteAtlas, Label, Typewriter>();
    types.Add<Anchor, Grid, Table, ScrollView, ScrollBar, CenterOnChild>();
    // DropTarget has no header of its own name above; its declaration comes in through one of the
    // others.
    types.Add<HitArea, KeyGrab, KeyNavigation, Modal, EventTrigger, Draggable, DropTarget>();
    // ProgressBar, too, is declared through another header, so removing an include that looks
    // unrelated can break this list.
    types.Add<Button, Toggle, ProgressBar, Slider, PopupList, PopupMenu>();
    types.Add<PositionTweener, RotationTweener, ScaleTweener, AlphaTweener, ColorTweener, OrthoSizeTweener>();
}

}  // namespace Engine
