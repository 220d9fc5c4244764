/*
 * Lets a key or a pad button click the object that the component sits on. In each frame the base
 * asks its subclass whether the key went down, checks that the object may answer, and sends the
 * click at the end of the frame. The codec stores a shortcut by name instead of by number.
 */
#include "ui/gamepad/ClickOnKey.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCodeCodec.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/input/KeyGrab.h"
#include "engine/widgets/input/KeyNavigation.h"
#include "engine/widgets/input/Modal.h"

/// Its values are key codes too.
template <>
struct Engine::Codec<Korvane::GamepadShortcuts> {
    using Shortcut = Korvane::GamepadShortcuts;
    // The order must follow the enum, whose values have to run on without a gap: Cancel is at
    // index 1 and so becomes First + 1.
    static constexpr std::array<std::string_view, 3> Names{"Confirm", "Cancel", "AltConfirm"};
    static constexpr int First = static_cast<int>(Shortcut::Confirm);

    static void Read(const Node& node, Shortcut& shortcut, const Reader&) {
        const auto name = std::ranges::find(Names, node.Text());
        if (name == Names.end()) node.Fail("expected Confirm, Cancel or AltConfirm");
        shortcut = static_cast<Shortcut>(First + (name - Names.begin()));
    }
    static Node Write(Shortcut shortcut) {
        return Node::Scalar(std::string(Names.at(static_cast<int>(shortcut) - First)));
    }
};

namespace Korvane {

void ClickShortcut::OnFrame() {
    if (!IsPressed() || KeyGrab::IsHeld() || !Modal::Admits(Object())) return;
    // Only an object with a hit area is tested for cover; one without it answers even when
    // something lies over it.
    if (Object().Get<HitArea>() && !KeyNavigation::IsUncovered(Object())) return;
    // Called now and not in ClickLater, so it is in force for the rest of this frame, ahead of the
    // click that this object sends.
    Interface::IgnoreNextClick();
    StartRoutine(ClickLater());
}

Routine ClickShortcut::ClickLater() {
    // Or what the click uncovers would answer the same press.
    co_await EndOfFrame();
    Interface::Click(Object());
}

void ClickOnKey::Describe(Fields<ClickOnKey>& fields) {
    fields.Add("_shortcut", &ClickOnKey::_shortcut);
    fields.Add("_keyboardKey", &ClickOnKey::_keyboardKey);
}

bool ClickOnKey::IsPressed() const {
    return Input::KeyDown(GamepadSettings::GetShortcutKey(_shortcut)) || Input::KeyDown(_keyboardKey);
}

bool GamepadCancelListener::IsPressed() const {
    return Input::KeyDown(GamepadSettings::GetShortcutKey(GamepadShortcuts::Cancel));
}

}  // namespace Korvane
