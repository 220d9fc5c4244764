/*
 * Translates between key codes and their names through one table, which NameKeys fills on first
 * use. KeyName looks up by code, FindKey searches by name, and AllKeys lists the codes, so a key
 * left out of the table has no name and is missing from AllKeys too.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <vector>

namespace Engine {
namespace {

std::map<KeyCode, std::string> NameKeys() {
    std::map<KeyCode, std::string> names;
    // Names consecutive codes, so the names must stand in the order of the codes: in the run from
    // Comma, "Period" goes to KeyAfter(Comma, 2).
    auto listed = [&](KeyCode first, std::initializer_list<const char*> run) {
        int step = 0;
        for (const char* name : run) names[KeyAfter(first, step++)] = name;
    };
    // Names a run of codes, the last one included, by a stem and a rising number. The count starts
    // at 0 unless given, as for F1, whose name has to begin at 1.
    auto numbered = [&](KeyCode first, KeyCode last, const std::string& stem, int number = 0) {
        for (KeyCode key = first; key <= last; key = KeyAfter(key, 1)) names[key] = stem + std::to_string(number++);
    };

    using enum KeyCode;
    listed(None, {"None"});
    listed(Backspace, {"Backspace", "Tab"});
    listed(Return, {"Return"});
    listed(Pause, {"Pause"});
    listed(Escape, {"Escape"});
    listed(Space, {"Space"});
    listed(Quote, {"Quote"});
    listed(Comma, {"Comma", "Minus", "Period", "Slash"});
    listed(Semicolon, {"Semicolon"});
    listed(Equals, {"Equals"});
    listed(LeftBracket, {"LeftBracket", "Backslash", "RightBracket"});
    listed(BackQuote, {"BackQuote"});
    listed(Delete, {"Delete"});
    listed(KeypadPeriod, {"KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter",
                          "KeypadEquals"});
    listed(UpArrow, {"UpArrow", "DownArrow", "RightArrow", "LeftArrow", "Insert", "Home", "End", "PageUp", "PageDown"});
    listed(NumLock, {"NumLock", "CapsLock", "ScrollLock", "RightShift", "LeftShift", "RightControl", "LeftControl",
                     "RightAlt", "LeftAlt", "RightSuper", "LeftSuper"});
    listed(Print, {"Print"});
    listed(Menu, {"Menu"});
    numbered(Alpha0, Alpha9, "Alpha");
    numbered(Keypad0, Keypad9, "Keypad");
    numbered(F1, F12, "F", 1);
    numbered(Mouse0, Mouse6, "Mouse");
    numbered(JoystickButton0, JoystickButton19, "JoystickButton");
    // Expects the letters' codes to follow one another from A, so "C" goes to KeyAfter(A, 2).
    for (char letter = 'A'; letter <= 'Z'; ++letter) names[KeyAfter(A, letter - 'A')] = std::string(1, letter);
    return names;
}

const std::map<KeyCode, std::string>& KeyNames() {
    static const auto names = NameKeys();
    return names;
}

}  // namespace

std::string KeyName(KeyCode key) {
    auto found = KeyNames().find(key);
    // A code without a name comes out as its number in text, which FindKey does not turn back into
    // a key.
    return found != KeyNames().end() ? found->second : std::to_string(static_cast<int>(key));
}

std::optional<KeyCode> FindKey(std::string_view name) {
    // The parameters are unsigned because std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, keyName] : KeyNames()) {
        // Lengths must match as well, so "escape" finds Escape but "esc" finds nothing. "None" is
        // a match too and returns KeyCode::None, not an empty result.
        if (std::ranges::equal(name, keyName, sameLetter)) return key;
    }
    return std::nullopt;
}

std::span<const KeyCode> AllKeys() {
    // Built once and kept for the life of the program, so the returned span stays valid. The keys
    // are in ascending order of code, as the map holds them.
    static const auto keys = [] {
        std::vector<KeyCode> all;
        for (const auto& entry : KeyNames()) {
            if (entry.first != KeyCode::None) all.push_back(entry.first);
        }
        return all;
    }();
    return keys;
}

}  // namespace Engine
