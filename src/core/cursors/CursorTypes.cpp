/*
 * Registers the pointer controller, the finger listener and both on-screen stick components with
 * the registry passed in.
 */
#include "core/cursors/CursorController.h"
#include "core/cursors/EventOnFingerUpDown.h"
#include "core/cursors/MobileScreenStick.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterCursorTypes(TypeRegistry& types) {
    types.Add<CursorController, EventOnFingerUpDown, MobileScreenStick, MobileJoyPositioner>();
}

}  // namespace Korvane
