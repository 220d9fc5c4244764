/*
 * Drains SDL's event queue and turns what it finds into posts to Input, or into calls to
 * Application for focus and quitting. Poll hands each event to the Translator, which picks a
 * helper by the event's type. Mouse and finger positions go through WindowToScreen on the way,
 * from pixels counted down from the window's top to ones counted up from the viewport's bottom.
 * Gamepads have to be opened before SDL reports their buttons and axes, so the Translator keeps
 * the open ones until they are unplugged or it ends.
 */
#include "engine/platform/DeviceEvents.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Handle.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

/// Sticks rest a little off centre.
constexpr float StickNoise = 0.08f;

// Names a key by its position on the board. The ranges rest on SDL numbering these places in a
// row: C lies two after A, so it gives the key two after KeyCode::A. SDL puts 0 behind 9, on the
// main row and the keypad alike, so both zeros have cases of their own. Return, Space and Tab give
// None here and are known only by their key codes in KeyOf.
KeyCode KeyAt(SDL_Scancode place) {
    using enum KeyCode;
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return KeyAfter(A, place - SDL_SCANCODE_A);
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return KeyAfter(Alpha1, place - SDL_SCANCODE_1);
    if (place >= SDL_SCANCODE_F1 && place <= SDL_SCANCODE_F12) return KeyAfter(F1, place - SDL_SCANCODE_F1);
    if (place >= SDL_SCANCODE_KP_1 && place <= SDL_SCANCODE_KP_9) return KeyAfter(Keypad1, place - SDL_SCANCODE_KP_1);
    switch (place) {
        case SDL_SCANCODE_0: return Alpha0;
        case SDL_SCANCODE_KP_0: return Keypad0;
        case SDL_SCANCODE_KP_PERIOD: return KeypadPeriod;
        case SDL_SCANCODE_KP_DIVIDE: return KeypadDivide;
        case SDL_SCANCODE_KP_MULTIPLY: return KeypadMultiply;
        case SDL_SCANCODE_KP_MINUS: return KeypadMinus;
        case SDL_SCANCODE_KP_PLUS: return KeypadPlus;
        case SDL_SCANCODE_KP_ENTER: return KeypadEnter;
        case SDL_SCANCODE_KP_EQUALS: return KeypadEquals;
        case SDL_SCANCODE_UP: return UpArrow;
        case SDL_SCANCODE_DOWN: return DownArrow;
        case SDL_SCANCODE_RIGHT: return RightArrow;
        case SDL_SCANCODE_LEFT: return LeftArrow;
        case SDL_SCANCODE_INSERT: return Insert;
        case SDL_SCANCODE_HOME: return Home;
        case SDL_SCANCODE_END: return End;
        case SDL_SCANCODE_PAGEUP: return PageUp;
        case SDL_SCANCODE_PAGEDOWN: return PageDown;
        case SDL_SCANCODE_NUMLOCKCLEAR: return NumLock;
        case SDL_SCANCODE_CAPSLOCK: return CapsLock;
        case SDL_SCANCODE_SCROLLLOCK: return ScrollLock;
        case SDL_SCANCODE_RSHIFT: return RightShift;
        case SDL_SCANCODE_LSHIFT: return LeftShift;
        case SDL_SCANCODE_RCTRL: return RightControl;
        case SDL_SCANCODE_LCTRL: return LeftControl;
        case SDL_SCANCODE_RALT: return RightAlt;
        case SDL_SCANCODE_LALT: return LeftAlt;
        case SDL_SCANCODE_RGUI: return RightSuper;
        case SDL_SCANCODE_LGUI: return LeftSuper;
        case SDL_SCANCODE_PRINTSCREEN: return Print;
        case SDL_SCANCODE_PAUSE: return Pause;
        case SDL_SCANCODE_APPLICATION: return Menu;
        // Android's back button arrives as this key.
        case SDL_SCANCODE_AC_BACK: return Escape;
        default: return None;
    }
}

/// A key goes by the character on it. Where that is not one of ours (a Cyrillic layout, say), it goes by its place.
KeyCode KeyOf(const SDL_Keysym& key) {
    // The cast relies on KeyCode having the same numbers as SDL's key codes up to Delete.
    auto printed = static_cast<KeyCode>(key.sym);
    // SDL sets a high bit in the codes of keys without a character, such as F1, so they fail the
    // first test and go by place. So does the Cyrillic letter on the A key, code 1092, which
    // becomes A. Without that limit, a letter's code could match an unrelated key further up. The
    // binary search needs AllKeys to be sorted.
    if (printed <= KeyCode::Delete && std::ranges::binary_search(AllKeys(), printed)) return printed;
    return KeyAt(key.scancode);
}

// SDL counts left, middle, right as 1, 2, 3, while here the right button is Mouse1 and the middle
// one Mouse2, so these two are crossed over by hand. The side buttons follow in order: 4 gives
// Mouse3. A number past the last mouse key gives None.
KeyCode MouseButtonOf(int button) {
    if (button == SDL_BUTTON_RIGHT) return KeyCode::Mouse1;
    if (button == SDL_BUTTON_MIDDLE) return KeyCode::Mouse2;
    KeyCode key = KeyAfter(KeyCode::Mouse0, button - SDL_BUTTON_LEFT);
    return IsMouseButton(key) ? key : KeyCode::None;
}

KeyCode PadButtonOf(int button) {
    // A button's position in this table is its number in KeyCode, so the order must stay: the left
    // shoulder is at index 4 and becomes JoystickButton4.
    static constexpr int numbering[] = {SDL_CONTROLLER_BUTTON_A,
                                        SDL_CONTROLLER_BUTTON_B,
                                        SDL_CONTROLLER_BUTTON_X,
                                        SDL_CONTROLLER_BUTTON_Y,
                                        SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                        SDL_CONTROLLER_BUTTON_BACK,
                                        SDL_CONTROLLER_BUTTON_START,
                                        SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                        SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                                        SDL_CONTROLLER_BUTTON_DPAD_UP,
                                        SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                        SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                        SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
    auto found = std::ranges::find(numbering, button);
    // Buttons that are not in the table, such as the guide button, come out as None.
    if (found == std::end(numbering)) return KeyCode::None;
    return KeyAfter(KeyCode::JoystickButton0, static_cast<int>(found - numbering));
}

void PostPadAxis(const SDL_ControllerAxisEvent& event) {
    float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // A reading of 2000 is about 0.06 and becomes 0; 3000 is about 0.09 and passes unchanged. The
    // zero is still posted, or a stick that was let go would keep its last value.
    if (std::abs(value) < StickNoise) value = 0;
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return Input::Post(PadAxisEvent{PadAxis::LeftX, value});
        // SDL's vertical axes grow downwards, so both sticks are turned over to make up positive.
        case SDL_CONTROLLER_AXIS_LEFTY: return Input::Post(PadAxisEvent{PadAxis::LeftY, -value});
        case SDL_CONTROLLER_AXIS_RIGHTX: return Input::Post(PadAxisEvent{PadAxis::RightX, value});
        case SDL_CONTROLLER_AXIS_RIGHTY: return Input::Post(PadAxisEvent{PadAxis::RightY, -value});
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return Input::Post(PadAxisEvent{PadAxis::LeftTrigger, value});
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return Input::Post(PadAxisEvent{PadAxis::RightTrigger, value});
    }
}

// With a window 1080 high and a viewport at X 0, Y 60, the top pixel (100, 0) becomes (100, 1019),
// since 1079 - 0 - 60 = 1019. The bottom row becomes -60: positions outside the viewport are
// passed on, not clamped. ScreenToWindow is the inverse, so the two must change together.
Vec2 WindowToScreen(Vec2 pixel) {
    PixelBox screen = Screen::Viewport();
    return Vec2(pixel.x, static_cast<float>(Screen::WindowSize().Height - 1) - pixel.y) - Vec2(screen.X, screen.Y);
}

void PostTouch(TouchEvent::Kind what, const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports fingers too, but it is the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    auto [width, height] = Screen::WindowSize();
    // SDL's finger ids have 64 bits. The low 31 fit an int and are never negative, and a finger
    // keeps the same number from down to up.
    int id = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    // SDL gives finger positions as fractions of the window, so they are scaled by its size in
    // pixels and need no pixelsPerPoint.
    Input::Post(TouchEvent{what, id, WindowToScreen(Vec2(event.x, event.y) * Vec2(width, height))});
}

void NoteFocus(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocus(false);
}

}  // namespace

// Owns the gamepad part of SDL and the open pads for as long as DeviceEvents lives.
class DeviceEvents::Translator {
public:
    Translator() : _hasPads(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        // A failure here costs only the gamepads; the other devices go on working.
        if (!_hasPads) Log::Warning("Gamepads are not available: {}", SDL_GetError());
        // By default SDL also reports touches as mouse events, and can do the reverse, which would
        // post one tap twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front then counts as a click in the game too.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    }

    ~Translator() {
        // The pads must be closed while the subsystem still runs. Left to the member's own
        // destructor, they would be closed after it had quit.
        _pads.clear();
        if (_hasPads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void Translate(const SDL_Event& event, float pixelsPerPoint) {
        // SDL gives mouse positions in window points, which may be larger than pixels: at a scale
        // of 2, (300, 200) becomes (600, 400).
        auto moveMouse = [&](int x, int y) {
            Input::Post(MouseMoveEvent{WindowToScreen(Vec2(x, y) * pixelsPerPoint)});
        };
        switch (event.type) {
            case SDL_QUIT: return Application::Quit();
            case SDL_WINDOWEVENT: return NoteFocus(event.window);

            case SDL_KEYDOWN:
            case SDL_KEYUP: return Input::Post(KeyEvent{KeyOf(event.key.keysym), event.type == SDL_KEYDOWN});

            case SDL_MOUSEMOTION: return moveMouse(event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL: return Input::Post(WheelEvent{event.wheel.preciseY});
            // The position goes first, so that the press lands where the button went down even if
            // no motion was reported before it.
            case SDL_MOUSEBUTTONDOWN: moveMouse(event.button.x, event.button.y); [[fallthrough]];
            case SDL_MOUSEBUTTONUP:
                return Input::Post(KeyEvent{MouseButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});

            case SDL_FINGERDOWN: return PostTouch(TouchEvent::Kind::Down, event.tfinger);
            case SDL_FINGERMOTION: return PostTouch(TouchEvent::Kind::Move, event.tfinger);
            case SDL_FINGERUP: return PostTouch(TouchEvent::Kind::Up, event.tfinger);

            // SDL means two things by this field: a device index when a pad is added, but the
            // lasting instance id when one is removed.
            case SDL_CONTROLLERDEVICEADDED: return OpenPad(event.cdevice.which);
            case SDL_CONTROLLERDEVICEREMOVED: return ClosePad(event.cdevice.which);
            case SDL_CONTROLLERAXISMOTION: return PostPadAxis(event.caxis);
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                return Input::Post(KeyEvent{PadButtonOf(event.cbutton.button), event.cbutton.state == SDL_PRESSED});
        }
    }

private:
    using Pad = Handle<SDL_GameController, SDL_GameControllerClose>;

    // SDL also announces the pads that were plugged in before the start, so those come through
    // here as well. The device index can change as pads come and go, so the map goes by the
    // instance id. A pad that cannot be opened is passed over without a post.
    void OpenPad(int deviceIndex) {
        Pad pad(SDL_GameControllerOpen(deviceIndex));
        if (!pad) return;
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
        const char* name = SDL_GameControllerName(pad.get());
        Input::Post(PadConnectionEvent{id, true, name ? name : "Gamepad"});
        _pads[id] = std::move(pad);
    }

    void ClosePad(SDL_JoystickID id) {
        // Erasing the entry closes the pad. Nothing is erased for a pad that never opened, so
        // Input hears of a loss only after a connection.
        if (_pads.erase(id)) Input::Post(PadConnectionEvent{id, false});
    }

    bool _hasPads = false;
    std::map<SDL_JoystickID, Pad> _pads;
};

DeviceEvents::DeviceEvents() : _translator(std::make_unique<Translator>()) {}
// Defined here because destroying the Translator needs its full type.
DeviceEvents::~DeviceEvents() = default;

// Empties the queue in one call. The result is true after any event at all, even one that
// Translate ignores.
bool DeviceEvents::Poll(float pixelsPerPoint) {
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event); any = true) _translator->Translate(event, pixelsPerPoint);
    return any;
}

// Adds the viewport's corner before turning the height over: with the same window and viewport,
// (100, 1019) becomes 1079 - (1019 + 60) = 0 again. The result is in pixels, not in points.
Vec2 DeviceEvents::ScreenToWindow(Vec2 position) {
    PixelBox screen = Screen::Viewport();
    position += Vec2(screen.X, screen.Y);
    return {position.x, static_cast<float>(Screen::WindowSize().Height - 1) - position.y};
}

}  // namespace Engine
