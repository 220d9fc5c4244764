/*
 * Registers the camera's components by type; ShakerBase is not listed itself, only SignalShaker,
 * which derives from it.
 */
#include "engine/content/TypeRegistry.h"
#include "flow/camera/CameraController.h"
#include "flow/camera/CameraSetup.h"
#include "flow/camera/Shakers.h"
#include "flow/camera/ToneCorrection.h"

namespace Korvane {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<CameraAutoSize, CameraController, CameraShakerOnStart, PostprocessingToggle, ShipUIShakeHelper,
              SignalShaker, Test, ToneCorrection>();
}

}  // namespace Korvane
