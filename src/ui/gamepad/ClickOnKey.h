#pragma once

#include "core/settings/GamepadSettings.h"

namespace Korvane {

/// Base of the shortcuts that click their own object. A control that a dialog covers is left alone.
class ClickShortcut : public Component {
protected:
    virtual bool IsPressed() const = 0;

private:
    void OnFrame() override;
    Routine ClickLater();
};

class ClickOnKey : public ClickShortcut {
public:
    static void Describe(Fields<ClickOnKey>& fields);

private:
    bool IsPressed() const override;

    GamepadShortcuts _shortcut = GamepadShortcuts::Confirm;
    KeyCode _keyboardKey = KeyCode::Return;
};

class GamepadCancelListener : public ClickShortcut {
private:
    bool IsPressed() const override;
};

}  // namespace Korvane
