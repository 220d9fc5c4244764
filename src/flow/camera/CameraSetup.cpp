/*
 * Prepares the camera as a scene starts: its size from the screen's shape, its post-processing
 * from the player's settings, and a shader keyword around its drawing.
 */
#include "flow/camera/CameraSetup.h"

#include "core/settings/UserSettings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenEffects.h"

namespace Korvane {

void CameraAutoSize::Describe(Fields<CameraAutoSize>& fields) {
    fields.Add("_horizontalResolution", &CameraAutoSize::_horizontalResolution);
    fields.Add("_pixelsPerUnit", &CameraAutoSize::_pixelsPerUnit);
}

void CameraAutoSize::OnCreate() {
    // A 9:16 screen has aspect 0.5625, so the defaults give 1920 / 0.5625 / 100, about 34.1; a
    // narrower screen gets a larger size.
    Object().Get<Camera>()->OrthographicSize = _horizontalResolution / Screen::Aspect() / _pixelsPerUnit;
}

void PostprocessingToggle::OnStart() {
    // The event reports changes only, so the stored setting is applied here first.
    StartRoutine(Switch(UserSettings::Instance().PostprocessingMode));
    EventManager::Instance()->AddListener(EVENT_TYPE::TOGGLE_POSTPROCESSING, this);
}

void PostprocessingToggle::OnEvent(EVENT_TYPE, Ref<Component>, const EventParam& param) {
    StartRoutine(Switch(param.As<bool>()));
}

Routine PostprocessingToggle::Switch(bool on) {
    co_await NextFrame();
    co_await NextFrame();
    Object().Get<PostProcessVolume>()->SetEnabled(on);
}

void Test::OnCreate() {
    constexpr const char* Keyword = "DISTORT_OFF";
    const auto camera = Object().Get<Camera>();
    // The keyword is global to the shaders, so it is raised for this camera's drawing alone and
    // lowered straight after.
    camera->BeforeDrawing.AddListener(this, [] { Shader::EnableKeyword(Keyword); });
    camera->AfterDrawing.AddListener(this, [] { Shader::DisableKeyword(Keyword); });
}

}  // namespace Korvane
