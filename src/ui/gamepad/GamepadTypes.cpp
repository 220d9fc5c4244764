/*
 * Hands the type registry the pad's components in four groups: general controls, the click on
 * hover with the component that disables it, the hangar's helpers, and those that follow the
 * control scheme.
 */
#include "engine/content/TypeRegistry.h"
#include "ui/gamepad/BtnSound.h"
#include "ui/gamepad/ClickOnHover.h"
#include "ui/gamepad/ClickOnKey.h"
#include "ui/gamepad/GamepadAtlasProvider.h"
#include "ui/gamepad/GamepadSliderHelper.h"
#include "ui/gamepad/HangarGamepadHelper.h"
#include "ui/gamepad/HangarShortcuts.h"
#include "ui/gamepad/ItemViewGamepadHelper.h"
#include "ui/gamepad/UIGamepadCursor.h"
#include "ui/gamepad/UISetScheme.h"

namespace Korvane {

// ClickShortcut is not among them: it is abstract, and its two subclasses are added instead.
void RegisterGamepadTypes(TypeRegistry& types) {
    types
        .Add<UIGamepadCursor, ClickOnKey, GamepadCancelListener, GamepadSliderHelper, BtnSound, GamepadAtlasProvider>();
    types.Add<ClickOnHover, DisableClickOnHoverOnIngameMenu>();
    types.Add<HangarGamepadHelper, ItemViewGamepadHelper, StorageItemGamepadHelper, MateriaSpenderGamepadHelper,
              NewHangarGamepadHelper>();
    types.Add<UISetSchemeAction, UISetSchemeSprite, UISetSchemeText, UISetSchemeWeapon>();
}

}  // namespace Korvane
