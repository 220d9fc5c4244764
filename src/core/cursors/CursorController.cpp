/*
 * Runs the system pointer's picture, visibility and confinement for the scene. OnStart installs
 * the menu cursor and, in a level only, subscribes to the menu and end signals and schedules the
 * first hide. Those handlers go through SetVisible, which records the wanted state so that OnFrame
 * can restore it when focus returns. The scaled in-game cursor is kept apart in shared State, and
 * the functions here fill it without installing it as the pointer.
 */
#include "core/cursors/CursorController.h"

#include "core/cursors/TextureScale.h"
#include "core/events/EventManager.h"
#include "core/events/SignalProvider.h"
#include "core/settings/UserSettings.h"
#include "core/utils/Utils.h"
#include "engine/input/Cursor.h"
#include "engine/platform/Application.h"

namespace Korvane {

namespace {

// Copy owns the texture that Data points to, so the two are replaced together.
struct ScaledCursor {
    std::unique_ptr<Texture> Copy;
    CursorController::CursorData Data;
};

void ApplyConfinement() { Cursor::SetConfined(UserSettings::Instance().CursorConfined); }

}  // namespace

void CursorController::CursorData::Describe(Fields<CursorData>& fields) {
    fields.Add("Texture", &CursorData::Texture);
    fields.Add("Hotspot", &CursorData::Hotspot);
}

void CursorController::Describe(Fields<CursorController>& fields) {
    fields.Add("IngameCursor", &CursorController::IngameCursor);
    fields.Add("MenuCursor", &CursorController::MenuCursor);
    fields.Handler("Show", &CursorController::Show);
    fields.Handler("SetVisible", &CursorController::SetVisible);
}

void CursorController::OnStart() {
    ApplyConfinement();
    SetCursor(MenuCursor);
    SignalProvider::UpdateIngameCursorSignal().AddListener(this, [] { ApplyConfinement(); });

    if (Utils::IsLobbyScene() || Utils::IsMainMenu()) {
        // A level that is left through its menu leaves the pointer hidden.
        Cursor::SetVisible(true);
        return;
    }
    SignalProvider::OnLevelEndedSignal().AddListener(this, &CursorController::OnLevelEnded);
    SignalProvider::OnIngameMenuOpenSignal().AddListener(this, &CursorController::OnIngameMenuOpen);
    SignalProvider::OnIngameMenuCloseSignal().AddListener(this, &CursorController::OnIngameMenuClose);
    StartRoutine(HideInLevel());
}

Routine CursorController::HideInLevel() {
    // OnStart of other components may still be adding bus listeners, so the notification that
    // SetVisible posts waits a frame.
    co_await NextFrame();
    SetVisible(false);
}

void CursorController::OnFrame() {
    // The exchange stores the new focus and returns the old one, so only the frame in which focus
    // comes back reapplies visibility.
    const bool hadFocus = std::exchange(_hasFocus, Application::HasFocus());
    if (_hasFocus && !hadFocus) SetVisible(_isVisible);
}

void CursorController::OnLevelEnded(bool) {
    // Closing a menu sets visibility to this flag, so the pointer stays shown from here on.
    _levelEnded = true;
    SetVisible(true);
}

void CursorController::SetVisible(bool isVisible) {
    EventManager::Instance()->PostNotification(EVENT_TYPE::UI_CAMERA_USE_MOUSE, this, isVisible);
    _isVisible = isVisible;
    Cursor::SetVisible(isVisible);
    if (isVisible) ApplyConfinement();
}

void CursorController::SetCursor(const CursorData& cur) {
    Image image = cur.Texture->ReadPixels();
    Cursor::SetImage({image.Width, image.Height, std::move(image.Pixels), cur.Hotspot});
}

void CursorController::UpdateIngameCursor() {
    // Scaling comes first because it makes a fresh copy; tinting alone would multiply the colour
    // onto the last tinted one.
    ScaleCursor();
    ApplyColorHue();
}

const CursorController::CursorData& CursorController::ScaledIngameCursor() { return State<ScaledCursor>().Data; }

void CursorController::ScaleCursor() const {
    const float scale = Clamp01(UserSettings::Instance().CursorScale);
    auto copy = std::make_unique<Texture>(IngameCursor.Texture->ReadPixels());
    // Fractions are cut off: 33 pixels at a scale of 0.5 give 16.
    const glm::ivec2 size(Vec2(copy->Width(), copy->Height()) * scale);
    TextureScale::Bilinear(*copy, size.x, size.y, false);

    // The pointer is taken before the move below, which hands over ownership but leaves the
    // texture where it is.
    const CursorData data{copy.get(), IngameCursor.Hotspot * scale};
    State<ScaledCursor>() = {std::move(copy), data};
}

void CursorController::ApplyColorHue() {
    TextureScale::TintColor(*ScaledIngameCursor().Texture, UserSettings::Instance().GetCursorColor());
}

}  // namespace Korvane
