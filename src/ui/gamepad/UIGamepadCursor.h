#pragma once

#include "core/settings/GamepadSettings.h"

namespace Korvane {

/// Lets a gamepad stand in for the mouse: the left stick moves the pointer, and its buttons click and press Escape.
class UIGamepadCursor : public Component {
public:
    static constexpr KeyCode GamepadLeftClickCode = GamepadSettings::BtnBot;
    static constexpr KeyCode GamepadRightClickCode = GamepadSettings::BtnLeft;
    static constexpr KeyCode GamepadEscapeCode = GamepadSettings::Start;

    static void Describe(Fields<UIGamepadCursor>& fields);

    /// The stick's dead zone.
    float GamepadThreshold = 0.2f;
    float MaxScale = 4;
    /// Pixels a frame at full deflection. It grows for as long as the stick is held.
    float Scale = 2;

    /// For every pointer, in any scene.
    static void Pause();
    static void Resume();

    /// False while a level is being played, when only Escape works.
    bool IsActive() const;

    static void SendEscape();
    static void SendLeftClick();
    static void SendRightClick();

private:
    void OnStart() override;
    void OnFrame() override;

    void OnLevelEnded(bool /*isVictory*/) { _levelEnded = true; }
    void MovePointer();
    /// The right stick stands for the wheel, or the pointer could not reach the end of a long list.
    void TurnWheel() const;

    bool _levelEnded = false;
};

}  // namespace Korvane
