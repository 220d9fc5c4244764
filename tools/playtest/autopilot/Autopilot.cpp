/*
 * Flies the player's ship with simulated touches. Act puts a steering finger down when there is a
 * ship to fly, measures the grip on the next call, and from then on drags the finger towards a
 * goal and looks around at intervals to choose a new one. Decisions rest on glances kept in a
 * queue, so they lag behind the game as a person's would. Whenever the ship or camera is
 * unavailable the finger is lifted and the queue emptied, and the cycle starts again.
 */
#include "playtest/autopilot/Autopilot.h"

#include "combat/ship/Ship.h"
#include "combat/ship/ShipController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/input/Interface.h"
#include "flow/game/GameManager.h"
#include "flow/level/GameController.h"
#include "playtest/Sight.h"

namespace Playtest {

using namespace Korvane;

namespace {

constexpr int SteeringFinger = 0;
constexpr int ButtonFinger = 1;

constexpr int FramesPerGlance = 4;
/// Twelve frames: 0.2 s.
constexpr std::size_t GlancesBehind = 3;

/// How far below the ship the finger lands, and how near to the screen's edges it takes the ship.
constexpr float GripLength = 2.6f;
constexpr float EdgeMargin = 1.2f;

constexpr float SecondsBetweenWeapons = 3;
/// In plain enemies.
constexpr float CrowdWorthAWeapon = 6;

// Gives null whenever steering would be pointless: outside a running level, while the ship is
// inactive, locked or without input, in the pause menu and under a loading screen. Act lets go in
// all these cases.
Ref<Ship> ShipToFly() {
    const auto level = GameController::Existing();
    const auto ship = level && !level->HasLevelEnded() ? level->GetLocalPlayerShip() : nullptr;
    if (!ship || !ship->IsActiveAndEnabled() || ship->IsLocked() || !ship->Controller()->InputAvaialable)
        return nullptr;
    return GameManager::Instance()->IsPausedInGameMenu() || IsSceneCovered() ? nullptr : ship;
}

void Touch(TouchEvent::Kind what, int finger, Vec2 point) { Input::Post(TouchEvent{what, finger, point}); }

}  // namespace

void Autopilot::Act(float seconds) {
    const auto ship = ShipToFly();
    const auto camera = Camera::Main();
    if (!ship || !camera) return LetGo();
    if (!_finger) return TakeHold(*ship, *camera);

    // The game measures the grip when the finger first moves.
    if (_framesHeld == 0) {
        // Course and hand both start at the ship, so it holds its place until the first course is
        // chosen.
        _course = {ship->Object().Position()};
        _hand = {_course.Goal};
        _grip = _hand.Position - camera->ScreenToWorld(*_finger);
    } else if (_framesHeld % FramesPerGlance == 0) {
        Think(*ship, camera->View());
    }
    Drag(*camera, seconds);
    ++_framesHeld;
}

void Autopilot::TakeHold(const Ship& ship, const Camera& camera) {
    const Rect view = camera.View().Grown(-0.1f);
    const Vec2 below = ship.Object().Position() - Vec2{0, GripLength};
    // Tries the spot below the ship, then the middle of the view at the same height, and avoids
    // points where the interface would take the touch. If both are taken, no finger goes down and
    // the next call tries again.
    for (const float x : {below.x, view.Center().x}) {
        const Vec2 point = camera.WorldToScreen(glm::clamp(Vec2{x, below.y}, view.Min, view.Max));
        if (Interface::ObjectAt(point)) continue;
        Touch(TouchEvent::Kind::Down, SteeringFinger, point);
        _finger = point;
        _framesHeld = 0;
        _nextWeaponTime = 0;
        return;
    }
}

void Autopilot::LetGo() {
    if (_finger) Touch(TouchEvent::Kind::Up, SteeringFinger, *_finger);
    _finger.reset();
    // Old glances would describe the scene from before the break.
    _glances.clear();
}

// Decides nothing until a fourth glance arrives; then the oldest, twelve frames old, is carried
// forward to the present and used. The room keeps both ship and finger in view: with y from -5 to
// 5 and a grip of 2.6, the margin alone would allow -3.8 to 3.8, but the finger below the ship
// raises the lower limit to -2.4.
void Autopilot::Think(const Ship& ship, const Rect& view) {
    _glances.push_back(_eyes.Look(view, ship.Object().Position()));
    if (_glances.size() <= GlancesBehind) return;
    const Glance seen = _glances.front().CarriedOnTo(Time::Now());
    _glances.pop_front();

    // The finger has to stay on the screen too.
    const Rect room = view.Grown(-EdgeMargin).Intersection({view.Min + _grip, view.Max + _grip});
    const Vec2 position = ship.Object().Position();
    _course = ChooseCourse(seen, {position, _hand.Velocity}, _course.Goal, room);
    // A rock may have held the ship back.
    _hand.Position = position + ClampLength(_hand.Position - position, 1.5f);
    if (seen.Time >= _nextWeaponTime) UseSuperWeapons(seen, ship);
}

void Autopilot::Drag(const Camera& camera, float seconds) {
    _hand.MoveTowards(_course.Goal, seconds);
    // A finger is never quite still, and the ship is only steered while it moves.
    const Vec2 tremor{_framesHeld % 2 == 0 ? 0.05f : -0.05f, 0};
    // The tremor is added to the screen point and not to the hand, so it never builds up in the
    // planned position.
    _finger = camera.WorldToScreen(_hand.Position - _grip) + tremor;
    Touch(TouchEvent::Kind::Move, SteeringFinger, *_finger);
}

void Autopilot::UseSuperWeapons(const Glance& seen, const Ship& ship) {
    const Vec2 position = ship.Object().Position();
    float crowd = 0;
    float ahead = 0;
    for (const Mark& target : seen.Targets) {
        if (target.Worth < 1) continue;
        // Size stands for several plain enemies: a radius of 2 counts as 2, and a radius of 4 as
        // 8.
        const float weight = std::max(1.f, target.Radius * target.Radius / 2);
        const Vec2 offset = target.Position - position;
        crowd += weight;
        if (offset.y > 0 && std::abs(offset.x) < target.Radius + 1) ahead += weight;
    }

    // The worse the ship's health, the sooner weapons are used. With HealthProgress at 1 it takes
    // a danger above 2.5 or a crowd of 6; at 0, a danger above 0.5 or a crowd of 3.
    const bool isCornered = _course.Danger > 0.5f + 2 * ship.HealthProgress();
    const bool isCrowded = crowd >= CrowdWorthAWeapon * (0.5f + ship.HealthProgress() / 2);
    // The chain stops at the first press that succeeds, so one call fires at most one weapon, and
    // the order sets the priority.
    const bool pressed = (isCornered && (Press("EnergyShield") || Press("EnergyBomb"))) ||
                         (ahead >= CrowdWorthAWeapon / 2 && Press("Ray")) ||
                         (isCrowded && (Press("Lighting") || Press("Mines") || Press("EnergyBomb")));
    // If no button could be pressed there is no pause, and the next glance may try again.
    if (pressed) _nextWeaponTime = seen.Time + SecondsBetweenWeapons;
}

// Presses only while the button's Charge1 part is in sight, and reports whether it did. The tap
// uses a finger of its own, so the steering finger stays down.
bool Autopilot::Press(std::string_view weapon) {
    const std::string button = "SuperWeapons/" + std::string(weapon);
    const auto point = FindObjectOnScreen(button + "/Charge1") ? FindObjectOnScreen(button) : std::nullopt;
    if (!point) return false;
    Touch(TouchEvent::Kind::Down, ButtonFinger, *point);
    Touch(TouchEvent::Kind::Up, ButtonFinger, *point);
    return true;
}

}  // namespace Playtest
