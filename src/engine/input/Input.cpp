/*
 * Turns queued events into the state that the game reads during a frame. Post appends to the
 * queue; BeginFrame clears what was valid for one frame and then applies events in order until one
 * refuses. The getters read the result, which stays the same until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <map>

#include "engine/platform/Log.h"
#include "engine/scene/State.h"

namespace Engine {
namespace {

/// What a named axis listens to. A held key outweighs the stick.
struct AxisBinding {
    std::string_view Name;
    std::optional<PadAxis> Stick{};
    // An axis without keys leaves both at None, which Contains never reports as held, so Axis
    // falls through to the stick.
    KeyCode Negative = KeyCode::None;
    KeyCode Positive = KeyCode::None;
    std::optional<int> MouseCoordinate{};
};

constexpr AxisBinding AxisBindings[] = {
    {"Horizontal", PadAxis::LeftX, KeyCode::LeftArrow, KeyCode::RightArrow},
    {"Vertical", PadAxis::LeftY, KeyCode::DownArrow, KeyCode::UpArrow},
    {"HorizontalUI", PadAxis::LeftX},
    {"VerticalUI", PadAxis::LeftY},
    {"HorizontalSlider", PadAxis::RightX},
    {"XboxDPadX", {}, KeyCode::JoystickButton12, KeyCode::JoystickButton13},
    {"XboxDPadY", {}, KeyCode::JoystickButton11, KeyCode::JoystickButton10},
    {"XboxRightStickHorizontal", PadAxis::RightX},
    {"XboxRightStickVertical", PadAxis::RightY},
    {"XboxLeftTrigger", PadAxis::LeftTrigger},
    {"XboxRightTrigger", PadAxis::RightTrigger},
    {.Name = "MouseX", .MouseCoordinate = 0},
    {.Name = "MouseY", .MouseCoordinate = 1},
};

const AxisBinding* FindAxis(std::string_view name) {
    auto found = std::ranges::find(AxisBindings, name, &AxisBinding::Name);
    return found != std::end(AxisBindings) ? found : nullptr;
}

using KeySet = std::bitset<KeyCodeLimit>;

/// Key codes come from saved settings too, so they may be any number.
bool IsValid(KeyCode key) { return key > KeyCode::None && static_cast<int>(key) < KeyCodeLimit; }
// The range is checked first because indexing a bitset beyond its size is undefined.
bool Contains(const KeySet& keys, KeyCode key) { return IsValid(key) && keys[static_cast<size_t>(key)]; }

/// Each Take applies one event, or returns false if it would hide something that has already happened this frame (a
/// release in the frame of its press, say). That event and all behind it then wait for the next frame.
struct InputState {
    std::deque<InputEvent> Queue;

    KeySet Held;
    // Keys that flipped this frame. Together with Held it tells a press (changed and held) from a
    // release (changed and not held).
    KeySet Changed;
    std::vector<Finger> Fingers;

    Vec2 MousePosition{};
    Vec2 MouseDelta{};
    bool MouseSeen = false;
    bool MouseInUse = false;
    bool MouseButtonChanged = false;
    float Wheel = 0;

    std::array<float, static_cast<size_t>(PadAxis::RightTrigger) + 1> PadAxes{};
    std::vector<PadConnectionEvent> Pads;
    std::map<std::string, float, std::less<>> HeldAxes;

    // Runs before new events are applied. Held keys, the pointer's position, pad axes and held
    // axes carry over to the next frame.
    void ForgetLastFrame() {
        Changed.reset();
        MouseDelta = {};
        MouseButtonChanged = false;
        Wheel = 0;
        // Ended fingers have had their one frame in the list. Removing them also lets the same id
        // land again.
        std::erase_if(Fingers, [](const Finger& finger) { return finger.Phase == FingerPhase::Ended; });
        for (Finger& finger : Fingers) {
            finger.Delta = {};
            if (!finger.IsMouse() || finger.Phase != FingerPhase::Moved) finger.Phase = FingerPhase::Resting;
        }
    }

    bool Take(const KeyEvent& event) {
        // Unknown keys and repeats of the current state count as taken; refusing them would block
        // the queue.
        if (!IsValid(event.Key) || Contains(Held, event.Key) == event.Down) return true;
        if (Contains(Changed, event.Key)) return false;
        Held[static_cast<size_t>(event.Key)] = event.Down;
        Changed[static_cast<size_t>(event.Key)] = true;
        if (IsMouseButton(event.Key)) MouseInUse = MouseButtonChanged = true;
        if (event.Key == KeyCode::Mouse0) {
            // The result can be dropped: the mouse's finger is in Began or Ended only if Mouse0
            // changed this frame, and that case was refused above.
            Touch({event.Down ? TouchEvent::Kind::Down : TouchEvent::Kind::Up, Finger::MouseId, MousePosition});
        }
        return true;
    }

    bool Take(const MouseMoveEvent& event) {
        // A move behind a button change waits a frame, so the click is read together with the
        // position at which it happened.
        if (MouseButtonChanged) return false;
        // The first move has no earlier position to measure from, so it adds no delta.
        if (MouseSeen) MouseDelta += event.Position - MousePosition;
        MousePosition = event.Position;
        MouseSeen = MouseInUse = true;
        // Without a held left button there is no such finger and Touch ignores the move. With one,
        // the check at the top has already ruled out Began and Ended, so this does not refuse
        // after the state has changed.
        return Touch({TouchEvent::Kind::Move, Finger::MouseId, event.Position});
    }

    bool Take(const WheelEvent& event) {
        Wheel += event.Notches;
        return true;
    }

    bool Take(const TouchEvent& event) {
        if (!Touch(event)) return false;
        MouseInUse = false;
        return true;
    }

    bool Take(const PadAxisEvent& event) {
        PadAxes[static_cast<size_t>(event.Axis)] = std::clamp(event.Value, -1.f, 1.f);
        return true;
    }

    bool Take(const PadConnectionEvent& event) {
        // A pad that connects again under the same id replaces its old entry and moves to the end
        // of the list.
        std::erase_if(Pads, [&](const PadConnectionEvent& pad) { return pad.Id == event.Id; });
        if (event.Connected) {
            Pads.push_back(event);
            return true;
        }
        // A pad that is pulled out cannot let go of anything itself.
        PadAxes = {};
        for (KeyCode key : AllKeys()) {
            // Going through Take makes the releases visible to KeyUp. If a button already changed
            // this frame, the whole event stays queued and runs again next frame, where buttons
            // already let go are passed over.
            if (IsPadButton(key) && !Take(KeyEvent{key, false})) return false;
        }
        return true;
    }

    bool Take(const NamedAxisEvent& event) {
        HeldAxes[event.Name] = event.Value;
        return true;
    }

    // Shared by real fingers and the mouse's. A move or lift for an id that is not down is taken
    // without effect.
    bool Touch(const TouchEvent& event) {
        auto finger = std::ranges::find(Fingers, event.Id, &Finger::Id);
        if (finger == Fingers.end()) {
            if (event.What == TouchEvent::Kind::Down) {
                Fingers.push_back({.Id = event.Id, .Position = event.Position, .StartPosition = event.Position});
            }
            return true;
        }
        // Began and Ended each need a frame in which they can be read, so the next event for that
        // finger waits.
        if (finger->Phase == FingerPhase::Began || finger->Phase == FingerPhase::Ended) return false;

        if (event.Position != finger->Position) finger->Phase = FingerPhase::Moved;
        // Set after the check for movement, so a finger that lifts at a new position reports
        // Ended, not Moved.
        if (event.What == TouchEvent::Kind::Up) finger->Phase = FingerPhase::Ended;
        // Adds up over the frame, and must come before the position is replaced: going from 10 to
        // 14 to 20 gives 4 + 6 = 10.
        finger->Delta += event.Position - finger->Position;
        finger->Position = event.Position;
        return true;
    }
};

InputState& Current() { return State<InputState>(); }

}  // namespace

bool Input::KeyDown(KeyCode key) { return Contains(Current().Changed, key) && KeyHeld(key); }
bool Input::KeyHeld(KeyCode key) { return Contains(Current().Held, key); }
bool Input::KeyUp(KeyCode key) { return Contains(Current().Changed, key) && !KeyHeld(key); }

std::span<const Finger> Input::Fingers() { return Current().Fingers; }

Vec2 Input::MousePosition() { return Current().MousePosition; }
Vec2 Input::MouseDelta() { return Current().MouseDelta; }
bool Input::IsMouseInUse() { return Current().MouseInUse; }
float Input::Wheel() { return Current().Wheel; }

float Input::Axis(std::string_view name) {
    const AxisBinding* axis = FindAxis(name);
    if (!axis) {
        Log::Error("There is no input axis \"{}\"", name);
        return 0;
    }
    const InputState& input = Current();
    // Order of precedence: a nonzero held value, the mouse, the keys, then the stick.
    if (auto held = input.HeldAxes.find(name); held != input.HeldAxes.end() && held->second != 0) return held->second;
    if (axis->MouseCoordinate) return input.MouseDelta[*axis->MouseCoordinate];
    // Two opposite keys held together cancel out and leave the value to the stick.
    if (KeyHeld(axis->Positive) != KeyHeld(axis->Negative)) return KeyHeld(axis->Positive) ? 1.f : -1.f;
    return axis->Stick ? input.PadAxes[static_cast<size_t>(*axis->Stick)] : 0.f;
}

bool Input::HasAxis(std::string_view name) { return FindAxis(name) != nullptr; }

std::vector<std::string> Input::GamepadNames() {
    std::vector<std::string> names;
    for (const PadConnectionEvent& pad : Current().Pads) names.push_back(pad.Name);
    return names;
}

void Input::Post(InputEvent event) { Current().Queue.push_back(std::move(event)); }

void Input::PostPress(KeyCode key) {
    Post(KeyEvent{key, true});
    // Refused in the frame that takes the press, so KeyDown and KeyUp are true in successive
    // frames.
    Post(KeyEvent{key, false});
}

void Input::BeginFrame() {
    InputState& input = Current();
    // Has to come first: while last frame's changes are still marked, the event that waited for
    // them would be refused again.
    input.ForgetLastFrame();
    // An event is popped only after it was taken, so a refused one stays in front and the order is
    // kept.
    auto take = [&](const auto& event) { return input.Take(event); };
    while (!input.Queue.empty() && std::visit(take, input.Queue.front())) input.Queue.pop_front();
}

}  // namespace Engine
