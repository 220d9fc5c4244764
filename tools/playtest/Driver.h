#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"
#include "engine/scene/Signal.h"

namespace Playtest {

class Autopilot;

/// The run cannot do what it was asked to.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A player's hands on a running game: runs its frames, at a simulated 60 a second, and acts only through Input. Every
/// action returns once the game has seen it. Points are screen pixels from the bottom left.
class Driver {
public:
    static constexpr float FrameSeconds = 1.f / 60;
    static constexpr float Patience = 600;

    explicit Driver(Engine::Runtime& game);
    ~Driver();

    /// Runs each frame in place of the plain one, for whoever wants to draw or time it.
    std::function<void(Engine::Runtime&)> RunFrame;

    /// While it is on, it flies whatever ship there is to fly, with fingers of its own.
    void SetAutopilot(bool on);

    /// Runs frames. Nothing runs any more once the game has quit.
    void Step(int frames = 1);
    void Wait(float seconds);
    /// Runs frames until the condition holds, and tells whether it did in time.
    bool WaitUntil(const std::function<bool()>& condition, float mostSeconds);
    /// The same, but throws a Failure that names what it waited for.
    void Await(const std::function<bool()>& condition, std::string_view what, float mostSeconds = Patience);
    /// Until that scene is active and nothing covers it.
    void AwaitScene(const std::string& name);

    /// Where the visible object of that name, or path ending, is. Gives it a few seconds to appear and come to rest.
    Engine::Vec2 Locate(std::string_view name);

    /// The same for the visible label with that text.
    Engine::Vec2 LocateText(std::string_view text);
    /// Until a visible label contains the text.
    void AwaitText(std::string_view text);

    /// The pointer is the mouse, whose left button is the finger.
    void MoveTo(Engine::Vec2 point);
    void Down(Engine::Vec2 point);
    void Up();
    void Tap(Engine::Vec2 point);
    void RightClick(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);

    /// Presses and releases a key or button. A gamepad is plugged in when one is first needed.
    void Press(Engine::KeyCode key);
    /// Until it is held at 0 again.
    void HoldAxis(const std::string& name, float value);

private:
    using Search = std::function<std::optional<Engine::Vec2>()>;

    Engine::Vec2 Settle(const Search& search, std::string_view what);
    void PlugInPad();

    Engine::Runtime& _game;
    std::unique_ptr<Autopilot> _autopilot;
};

}  // namespace Playtest
