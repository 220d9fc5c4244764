/*
 * Moves the cursor by mouse or stick each frame of play, then clamps it to the interface view,
 * until the level ends. Initialize has to run before OnStart: ApplySettings leaves the object
 * active only with a profile that has UseMouseMove set, and OnFrame relies on that profile. The
 * position is held in interface space, so GetWorldPosition and PlaceAt go through screen
 * coordinates to reach the battlefield and back.
 */
#include "combat/ship/IngameCursor.h"

#include "combat/enemies/EnemyBase.h"
#include "core/events/SignalProvider.h"
#include "core/settings/UserSettings.h"
#include "core/utils/Utils.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/pictures/Picture.h"

namespace Korvane {

void IngameCursor::Describe(Fields<IngameCursor>& fields) {
    fields.Add("AutoAimCircleRadius", &IngameCursor::AutoAimCircleRadius);
}

void IngameCursor::Initialize(const InputProfile& profile) {
    _sprite = Object().Get<Picture>();
    _profile = &profile;
}

void IngameCursor::OnStart() {
    SignalProvider::UpdateIngameCursorSignal().AddListener(this, &IngameCursor::ApplySettings);
    SignalProvider::OnLevelEndedSignal().AddListener(this, [this](bool) { _levelEnded = true; });
    ApplySettings();
}

void IngameCursor::ApplySettings() {
    if (_profile) {
        const UserSettings& settings = UserSettings::Instance();
        // The floor keeps whole sizes: a natural size of 33 at a scale of 1.5 gives 49, not 49.5.
        _sprite->SetSize(glm::floor(_sprite->NaturalSize() * settings.CursorScale));
        _sprite->Tint = settings.GetCursorColor();
    }
    Object().SetActive(_profile && _profile->UseMouseMove);
}

void IngameCursor::OnFrame() {
    if (_levelEnded || !Utils::IsPlaying()) return;
    _profile->IsPlayerUseKeyboard() ? MoveByMouse() : MoveByGamepad();
    KeepOnScreen();
}

void IngameCursor::MoveByMouse() {
    const Vec2 motion{Input::Axis("MouseX"), Input::Axis("MouseY")};
    Object().SetLocalPosition(Object().LocalPosition() + motion * _profile->MouseSense);
}

void IngameCursor::MoveByGamepad() {
    const Vec2 stick{Input::Axis(_profile->AxisLookHorizontal()), Input::Axis(_profile->AxisLookVertical())};
    if (Utils::Threshold(stick.x, GameSettings::GamepadThreshold) ||
        Utils::Threshold(stick.y, GameSettings::GamepadThreshold)) {
        // The stick gives a speed, so it is multiplied by the frame time; the mouse motion above
        // is applied as it comes.
        Object().Translate(stick * _profile->RightStickSense * Time::Delta());
        _inMove = true;
    } else if (_profile->UseGamePadAimAssist) {
        // The target is picked once, on the first frame after the stick comes to rest. Later
        // frames only follow it, until the stick moves again.
        if (std::exchange(_inMove, false)) PickAimTarget();
        if (_aimTarget) PlaceAt(_aimTarget->Position());
    }
}

void IngameCursor::PickAimTarget() {
    const Vec2 point = GetWorldPosition();
    // Starting at the radius also drops colliders that reach into the circle but have their
    // position outside it. With a radius of 1, enemies at 0.8 and 0.5 are taken in turn and the
    // one at 1.2 is skipped.
    float nearest = AutoAimCircleRadius;
    _aimTarget = nullptr;
    for (const auto& collider : Physics::OverlapCircle(point, AutoAimCircleRadius, LayerMask::All())) {
        const float distance = Distance(collider->Object().Position(), point);
        if (distance >= nearest || !collider->Object().Get<EnemyBase>()) continue;
        nearest = distance;
        _aimTarget = collider->Object();
    }
}

Vec2 IngameCursor::GetWorldPosition() const {
    const auto root = InterfaceRoot::Main();
    return root ? Utils::ScreenPointOnPlane(root->View().WorldToScreen(Object().Position())) : Vec2{0, 0};
}

void IngameCursor::PlaceAt(Vec2 worldPoint) {
    const auto root = InterfaceRoot::Main();
    const auto camera = Camera::Main();
    if (root && camera) Object().SetPosition(root->View().ScreenToWorld(camera->WorldToScreen(worldPoint)));
}

void IngameCursor::KeepOnScreen() {
    if (const auto root = InterfaceRoot::Main()) {
        const Rect view = root->View().View();
        Object().SetPosition(glm::clamp(Object().Position(), view.Min, view.Max));
    }
}

}  // namespace Korvane
