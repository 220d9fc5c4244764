/*
 * Turns a player's actions into input events and runs the frames in which the game takes them in.
 * All time passes through Step, so every wait is a number of simulated frames and does not depend
 * on the speed of the machine. The Locate methods find a point that has come to rest, which the
 * pointer actions then use. Once the game quits no more frames run, and the waits give up.
 */
#include "playtest/Driver.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "playtest/Sight.h"
#include "playtest/autopilot/Autopilot.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr int PressFrames = 3;
constexpr int DragFrames = 20;
constexpr float SecondsToAppear = 10;
constexpr float SecondsToSettle = 1;

// Rounds to the nearest frame, as a division that lands just under a whole number would otherwise
// lose one: 0.5 s gives 30 frames.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Driver::FrameSeconds)); }

}  // namespace

Driver::Driver(Runtime& game) : _game(game) {}

// Defined here because the header only declares Autopilot, and the unique_ptr needs the full type
// to delete it.
Driver::~Driver() = default;

void Driver::SetAutopilot(bool on) {
    // Asking for the state it is already in changes nothing, so an autopilot at work is not
    // replaced by a new one.
    if (on != (_autopilot != nullptr)) _autopilot = on ? std::make_unique<Autopilot>() : nullptr;
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames && !Application::IsQuitting(); ++i) {
        if (_autopilot) _autopilot->Act(FrameSeconds);
        RunFrame ? RunFrame(_game) : _game.Frame(FrameSeconds);
    }
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float mostSeconds) {
    // The condition is tested before the first frame and after each one: 0 s tests it once, and 1
    // s runs at most 60 frames and tests it 61 times.
    for (int framesLeft = FramesIn(mostSeconds); !condition(); Step()) {
        if (framesLeft-- == 0 || Application::IsQuitting()) return false;
    }
    return true;
}

void Driver::Await(const std::function<bool()>& condition, std::string_view what, float mostSeconds) {
    if (WaitUntil(condition, mostSeconds)) return;
    if (Application::IsQuitting()) throw Failure(fmt::format("the game quit while waiting for {}", what));
    throw Failure(fmt::format("waited {} s for {}; the scene is \"{}\"", mostSeconds, what, Scenes::ActiveName()));
}

void Driver::AwaitScene(const std::string& name) {
    // A wrong name fails at once instead of after the full patience of 600 s.
    if (!Scenes::Exists(name)) throw Failure(fmt::format("there is no scene \"{}\"", name));
    Await([&] { return Scenes::ActiveName() == name && !IsSceneCovered(); }, fmt::format("the scene \"{}\"", name));
}

Vec2 Driver::Locate(std::string_view name) {
    return Settle([&] { return FindObjectOnScreen(name); }, fmt::format("a visible object \"{}\"", name));
}

Vec2 Driver::LocateText(std::string_view text) {
    return Settle([&] { return FindTextOnScreen(text); }, fmt::format("the text \"{}\"", text));
}

void Driver::AwaitText(std::string_view text) {
    Await([&] { return FindTextOnScreen(text).has_value(); }, fmt::format("the text \"{}\"", text));
}

Vec2 Driver::Settle(const Search& search, std::string_view what) {
    std::optional<Vec2> point;
    WaitUntil([&] { return (point = search()).has_value(); }, SecondsToAppear);
    for (int framesLeft = FramesIn(SecondsToSettle); point && framesLeft > 0; --framesLeft) {
        Step();
        // Keeps the new place and compares it with the old. An object that vanishes empties
        // `point`, which ends the loop and fails below; one still moving after 60 frames is taken
        // where it is.
        const Vec2 before = *std::exchange(point, search());
        if (point && glm::distance(before, *point) < 0.25f) break;
    }
    if (!point) throw Failure(fmt::format("the scene \"{}\" does not show {}", Scenes::ActiveName(), what));
    return *point;
}

void Driver::MoveTo(Vec2 point) {
    Input::Post(MouseMoveEvent{point});
    Step();
}

void Driver::Down(Vec2 point) {
    MoveTo(point);
    Input::Post(KeyEvent{KeyCode::Mouse0, true});
    Step();
}

void Driver::Up() {
    Input::Post(KeyEvent{KeyCode::Mouse0, false});
    Step();
}

void Driver::Tap(Vec2 point) {
    MoveTo(point);
    Press(KeyCode::Mouse0);
}

void Driver::RightClick(Vec2 point) {
    MoveTo(point);
    Press(KeyCode::Mouse1);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Down(from);
    // Gently at both ends, as a hand does, so that nothing is flung.
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // Frame 5 of 20 is a quarter of the time but only about 16% of the way; frame 10 is
        // halfway.
        MoveTo(glm::mix(from, to, glm::smoothstep(0.f, 1.f, static_cast<float>(frame) / DragFrames)));
    }
    Step(PressFrames);
    Up();
    Step();
}

void Driver::Press(KeyCode key) {
    // The pad has to be connected before its button event is posted.
    if (IsPadButton(key)) PlugInPad();
    Input::Post(KeyEvent{key, true});
    Step(PressFrames);
    Input::Post(KeyEvent{key, false});
    // The second frame brings in any scene that the release has asked for.
    Step(2);
}

void Driver::HoldAxis(const std::string& name, float value) {
    if (!Input::HasAxis(name)) throw Failure(fmt::format("there is no axis \"{}\"", name));
    if (!name.starts_with("Mouse")) PlugInPad();
    Input::Post(NamedAxisEvent{name, value});
    Step();
}

void Driver::PlugInPad() {
    if (!Input::GamepadNames().empty()) return;
    Input::Post(PadConnectionEvent{.Connected = true, .Name = "Playtest pad"});
    Step();
}

}  // namespace Playtest
