/*
 * Looks up the pad button bound to a menu shortcut and guesses the kind of pad from its name, with
 * no state kept between calls.
 */
#include "core/settings/GamepadSettings.h"

#include <array>
#include <utility>

#include "engine/input/Input.h"

namespace Korvane {
namespace {

constexpr std::array Shortcuts{std::pair{GamepadShortcuts::Confirm, GamepadSettings::BtnBot},
                               std::pair{GamepadShortcuts::Cancel, GamepadSettings::BtnRight},
                               std::pair{GamepadShortcuts::AltConfirm, GamepadSettings::BtnLeft}};

constexpr std::size_t XboxNameLength = 33;
constexpr std::size_t OtherPadNameLength = 19;

}  // namespace

KeyCode GamepadSettings::GetShortcutKey(GamepadShortcuts shortcut) {
    for (const auto& [bound, key] : Shortcuts) {
        if (bound == shortcut) return key;
    }
    // Reached by a shortcut that has no entry in the table.
    return KeyCode::None;
}

bool GamepadSettings::IsXBOXController() {
    // The last name of either length decides: lengths 33 then 19 give false, 19 then 33 give true,
    // and other names change nothing.
    bool isXbox = false;
    for (const std::string& name : Input::GamepadNames()) {
        if (name.size() == XboxNameLength) isXbox = true;
        if (name.size() == OtherPadNameLength) isXbox = false;
    }
    return isXbox;
}

}  // namespace Korvane
