/*
 * Reads the input each frame and passes it to the ship as steering and fire orders. Steer handles
 * the first finger; the main guns then fire by themselves or through FireByHand. The manual
 * trigger is shared with OnEvent: a key press sets _shotOwed, and the shot event from one of the
 * ship's main guns clears it. Super weapons skip this path and are fired straight from their
 * event.
 */
#include "combat/ship/ShipController.h"

#include "combat/guns/GunBase.h"
#include "combat/ship/IngameCursor.h"
#include "combat/ship/Ship.h"
#include "core/settings/UserSettings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Korvane {

void ShipController::Describe(Fields<ShipController>& fields) {
    fields.Add("_sensitivity", &ShipController::_sensitivity);
    fields.Add("_minFingerDelta", &ShipController::_minFingerDelta);
    fields.Add("_cursor", &ShipController::_cursor);
    fields.Add("_aimAhead", &ShipController::_aimAhead);
}

void ShipController::OnCreate() {
    TargetShip = Object().Get<Ship>();
    InitProfile();
}

void ShipController::OnStart() {
    EventManager::Instance()->AddListener(EVENT_TYPE::TRY_USE_SUPER_WEAPON, this);
    EventManager::Instance()->AddListener(EVENT_TYPE::PLAYER_GUN_SHOT, this);
}

void ShipController::InitProfile() { UserSettings::Instance().InputProfile.Initialize(); }

Vec2 ShipController::GetCursorWorldPosition() const {
    // A cursor that is switched off, as it is without a suitable profile, no longer gives the aim
    // point.
    if (_cursor && _cursor->IsActiveAndEnabled()) return _cursor->GetWorldPosition();
    return Object().Position() + Vec2{0, _aimAhead};
}

void ShipController::OnFrame() {
    if (!InputAvaialable) {
        // Forgetting the drag makes the next finger movement measure a new offset, since ship and
        // finger may have moved apart in the meantime.
        _boolka = false;
        ReleaseTrigger();
        return;
    }
    Steer();
    if (UserSettings::Instance().UseAutofire) {
        TargetShip->Fire(ShootMode::Main);
    } else {
        FireByHand();
    }
}

void ShipController::FireByHand() {
    const InputProfile& profile = UserSettings::Instance().InputProfile;
    bool pressed = false;
    bool held = false;
    for (const KeyCode key : {profile.Fire, profile.FireAlternative, profile.FireAlternative2,
                              profile.UseGamePad() ? profile.FireGamepadMain() : KeyCode::None}) {
        if (key == KeyCode::None) continue;
        pressed = pressed || Input::KeyDown(key);
        held = held || Input::KeyHeld(key);
    }

    // A gun that is still cooling down makes its shot at the end of the period, so the trigger stays down until one
    // of them has shot (OnEvent). A gun that is ready shoots at once.
    if (pressed && !TargetShip->DontFire()) _shotOwed = true;

    // After a tap of one frame, held is already false but _shotOwed keeps the guns firing. Once
    // OnEvent clears it, the next frame goes to ReleaseTrigger.
    if (held || _shotOwed) {
        _triggerDown = true;
        TargetShip->Fire(ShootMode::Main);
    } else {
        ReleaseTrigger();
    }
}

void ShipController::ReleaseTrigger() {
    _shotOwed = false;
    // Only what the key began is stopped here: scripts and tests fire the guns too.
    if (std::exchange(_triggerDown, false)) TargetShip->StopFire(ShootMode::Main);
}

void ShipController::Steer() {
    const auto camera = Camera::Main();
    if (!camera) return;

    const auto fingers = Input::Fingers();
    if (fingers.empty()) {
        _boolka = false;
        // Only a moving ship is slowed, so a locked or resting one keeps its state.
        if (TargetShip->IsMoving()) TargetShip->TransmitSlowDown(true);
        return;
    }

    const Finger& finger = fingers.front();
    if (finger.Phase == FingerPhase::Moved) SteerTowards(camera->ScreenToWorld(finger.Position));
    if (finger.Phase == FingerPhase::Ended) _boolka = false;
}

void ShipController::SteerTowards(Vec2 fingerPoint) {
    const Vec2 position = Object().Position();
    // The offset is taken only on the first movement of a drag, so the ship does not jump to the
    // finger. With the ship at (0, 0), the finger at (0, -1) and a minimum of 2, the offset (0, 1)
    // grows to (0, 2). When the finger moves to (3, -1), the ship heads for (3, 1).
    if (!std::exchange(_boolka, true)) {
        _delta = position - fingerPoint;
        if (Length(_delta) < _minFingerDelta) _delta = Normalized(_delta) * _minFingerDelta;
    }
    TargetShip->TransmitMove(_sensitivity * (fingerPoint + _delta - position), true);
}

void ShipController::OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) {
    if (eventType == EVENT_TYPE::PLAYER_GUN_SHOT) {
        const auto gun = sender.As<GunBase>();
        // Shots from other ships and from weapons off the main trigger also raise this event, and
        // must not settle the debt.
        if (_shotOwed && gun && Ship::IsMainWeapon(*gun) &&
            std::ranges::find(TargetShip->Guns, gun) != TargetShip->Guns.end())
            _shotOwed = false;
        return;
    }
    if (eventType != EVENT_TYPE::TRY_USE_SUPER_WEAPON || TargetShip->IsKilled) return;

    const auto type = param.As<ShipSystemsType>();
    if (type == ShipSystemsType::EnergyShield) TargetShip->Fire(ShootMode::EnergyShield);
    // Covers the types declared from Lighting to Mines, so the order of the enum matters here.
    // GunsFiring does not check the firing ban, hence the test below.
    if (type >= ShipSystemsType::Lighting && type <= ShipSystemsType::Mines) {
        // One pull of the trigger.
        if (!TargetShip->DontFire()) TargetShip->GunsFiring(true, type);
        TargetShip->GunsFiring(false, type);
    }
}

}  // namespace Korvane
