#pragma once

#include "engine/input/Input.h"
#include "playtest/Driver.h"
#include "support/EngineTest.h"

namespace Engine {

/// Works screens as a player does. `Hand` has the mouse, the keys and the pad.
class InterfaceTest : public EngineTest {
protected:
    template <class T>
    static Ref<T> The(std::string_view name) {
        return World::Find(name)->Get<T>();
    }

    Playtest::Driver Hand() { return Playtest::Driver(*Game); }
    void Tap(std::string_view name) { Hand().Tap(Hand().Locate(name)); }
    void Press(std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys) Hand().Press(key);
    }

    void Touch(TouchEvent::Kind what, Vec2 point, int finger = 0) {
        Input::Post(TouchEvent{what, finger, point});
        RunFrames();
    }
    /// A finger that rests for a while, slides, and leaves while it is still moving.
    void Swipe(Vec2 from, Vec2 to, float restSeconds = 0) {
        constexpr int Steps = 10;
        Touch(TouchEvent::Kind::Down, from);
        RunSeconds(restSeconds);
        for (int i = 1; i <= Steps; ++i) Touch(TouchEvent::Kind::Move, Lerp(from, to, float(i) / Steps));
        Touch(TouchEvent::Kind::Up, to);
    }
};

}  // namespace Engine
