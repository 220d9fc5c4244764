/*
 * Plays a table of key sequences in a fresh, empty level and checks whether the level is won and
 * how fast time runs afterwards. The same table serves both kinds of build: outside a development
 * build the expected outcome falls back to no win, time scale 1 and no materia gained.
 */
#include <utility>
#include <vector>

#include "core/records/SaveData.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "support/LevelTest.h"

namespace Korvane {
namespace {

using CheatKeysTest = LevelTest;

/// Key events, each given a frame of its own.
using Presses = std::vector<std::pair<KeyCode, bool>>;

// Releases a key before the next one is pressed. Tap({LeftAlt, G}) therefore never has both down
// at once, unlike the rows that spell out their events to hold one key while pressing another.
Presses Tap(std::initializer_list<KeyCode> keys) {
    Presses presses;
    for (const KeyCode key : keys) presses.insert(presses.end(), {{key, true}, {key, false}});
    return presses;
}

// The same presses in either kind of build: a development build answers them, a player's build ignores them.
TEST_F(CheatKeysTest, WorkInADevelopmentBuildAndDoNothingInARelease) {
    using enum KeyCode;
    const bool isDevelopment = Application::IsDevelopmentBuild();
    const struct {
        const char* Name;
        Presses Keys;
        bool WinsTheLevel;
        float TimeScale;
    } cheats[] = {
        {"Left Alt + G", {{LeftAlt, true}, {G, true}, {G, false}, {LeftAlt, false}}, true, 1},
        {"G + Left Alt", {{G, true}, {LeftAlt, true}, {LeftAlt, false}, {G, false}}, true, 1},
        {"F1", Tap({F1}), true, 1},
        {"pad back", Tap({JoystickButton6}), true, 1},
        {"keypad plus twice", Tap({KeypadPlus, KeypadPlus}), false, 3},
        {"keypad minus twice", Tap({KeypadMinus, KeypadMinus}), false, 0},
        {"Left Alt, then G", Tap({LeftAlt, G}), false, 1},
    };

    for (const auto& cheat : cheats) {
        // A win is stored in the save, so without this reset "Level 99" would still count as
        // passed in the rows after the first win.
        SaveData::Reset();
        EnterEmptyLevel();
        const int materiaBefore = SaveData::Instance().GetPlayerData(0).Materia;
        for (const auto& [key, isDown] : cheat.Keys) {
            Input::Post(KeyEvent{key, isDown});
            // The frame between events lets the game see a press before its release arrives.
            RunFrames();
        }
        RunSeconds(1);
        const bool isWon = cheat.WinsTheLevel && isDevelopment;
        EXPECT_EQ(Level()->HasLevelEnded(), isWon) << cheat.Name;
        EXPECT_EQ(SaveData::Instance().IsLevelPassed("Level 99"), isWon) << cheat.Name;
        EXPECT_FLOAT_EQ(Time::Scale(), isDevelopment ? cheat.TimeScale : 1) << cheat.Name;
        // Compared as a view, because == on two char pointers would compare addresses rather than
        // text.
        if (std::string_view(cheat.Name) == "pad back") {
            RunSeconds(4);
            const int gained = SaveData::Instance().GetPlayerData(0).Materia - materiaBefore;
            if (isDevelopment) {
                EXPECT_GE(gained, 10'000) << cheat.Name;
            } else {
                EXPECT_EQ(gained, 0) << cheat.Name;
            }
        }
        // The keypad rows leave time at 3 or 0, and the next row expects to start from 1.
        Time::SetScale(1);
    }
}

}  // namespace
}  // namespace Korvane
