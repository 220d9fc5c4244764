#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/utils/Constants.h"
#include "core/utils/Tags.h"
#include "engine/input/KeyCode.h"

/// Small helpers for the whole game. Those for turning are in Aiming.h, and those for widgets in WidgetUtils.h.
namespace Korvane::Utils {

/// The time scale at which the game counts as paused.
inline constexpr float PauseTimeScale = 0;

/// The active scene's name in lower case. A scene's kind is told by what this contains.
std::string GetSceneName();
bool IsIntro();
bool IsMainMenu();
/// The campaign's lobby or the arena's.
bool IsLobbyScene();
bool IsTutorial();
/// A level of the campaign, the tutorial included; not the arena.
bool IsGameScenePene();
/// Anything but a lobby or the main menu: the arena, the intro and the movies too.
bool IsGameScene();
/// In a game scene, and not paused.
bool IsPlaying();

/// The number in "Level 17"; -1 for any other kind of name.
int GetSceneIdx(std::string_view sceneName);
int GetActiveSceneIdx();
/// "Campaign" or "Arena"; empty before a mode is chosen.
std::string GetModeAlias();

inline void SetPositionX(SceneObject& t, float value) { t.SetPosition({value, t.Position().y}); }
inline void SetPositionY(SceneObject& t, float value) { t.SetPosition({t.Position().x, value}); }
inline void SetLocalPositionX(SceneObject& t, float value) { t.SetLocalPosition({value, t.LocalPosition().y}); }
inline void SetLocalPositionY(SceneObject& t, float value) { t.SetLocalPosition({t.LocalPosition().x, value}); }

/// The point of the battlefield under a point of the screen; zero without a main camera.
Vec2 ScreenPointOnPlane(Vec2 screenPoint);

inline Color SetAlpha(Color c, float a) { return c.WithAlpha(a); }
inline bool Threshold(float value, float border) { return std::abs(value) > border; }

inline int GetRandomIndex(int listCount) { return Random::Range(0, listCount); }
/// 100 always succeeds, and anything below 0.1 never does.
bool GetChanceByPercent(float chancePercent);

/// The number of binary digits: for a mask of one layer, that layer's index plus 1.
int GetLayerNumber(int value);
bool IsEnemyProjectile(int layer);
inline bool IsPlayerTag(std::string_view tag) { return tag == Tags::Player; }

/// True in the frame in which one of the keys goes down while the other is held.
bool GetInputCombination(KeyCode key1, KeyCode key2);
/// The named gamepads as "2) name", "3) name" and so on: the keyboard is the first device.
std::vector<std::string> GetJoystickNames();

/// A copy without the element at `idx`; throws if there is none.
template <class T>
std::vector<T> RemoveAt(std::vector<T> arr, int idx) {
    if (idx < 0 || idx >= std::ssize(arr)) throw std::out_of_range("RemoveAt: no such element");
    arr.erase(arr.begin() + idx);
    return arr;
}

}  // namespace Korvane::Utils
