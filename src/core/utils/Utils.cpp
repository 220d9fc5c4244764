/*
 * Tells the kind of the running scene from words in its name, reads level numbers out of names,
 * and holds small tests for input, layers and chance. The scene tests rest on SceneNameContains,
 * directly or through one another, and ask for the active scene on each call, so an answer can
 * change as soon as another scene is active.
 */
#include "core/utils/Utils.h"

#include <bit>
#include <cctype>
#include <charconv>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "flow/game/GameManager.h"

namespace Korvane::Utils {
namespace {

std::string Lowered(std::string text) {
    // The inner cast matters: std::tolower is undefined for a negative char, which a byte outside
    // ASCII can be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The word is lowered as well, since GetSceneName returns lower case and a capital in the word
// could never match.
bool SceneNameContains(const char* word) { return GetSceneName().find(Lowered(word)) != std::string::npos; }

}  // namespace

std::string GetSceneName() { return Lowered(Scenes::ActiveName()); }

bool IsIntro() { return SceneNameContains(Constants::IntroSceneName); }
bool IsMainMenu() { return SceneNameContains(Constants::MainSceneName); }
bool IsTutorial() { return SceneNameContains(Constants::TutorialSceneName); }
bool IsGameScenePene() { return SceneNameContains("level"); }
bool IsGameScene() { return !IsLobbyScene() && !IsMainMenu(); }
// Slow motion still counts as playing: a scale of 0.5 passes, 0 does not.
bool IsPlaying() { return IsGameScene() && Time::Scale() > PauseTimeScale; }

bool IsLobbyScene() {
    return SceneNameContains(Constants::LobbySceneName) || SceneNameContains(Constants::ArenaLobbySceneName);
}

int GetSceneIdx(std::string_view sceneName) {
    // The prefix is case-sensitive and is removed as often as it repeats, so "Level Level 3" gives
    // 3, as does a bare "3".
    constexpr std::string_view prefix = "Level ";
    while (sceneName.starts_with(prefix)) sceneName.remove_prefix(prefix.size());

    int number = -1;
    const char* end = sceneName.data() + sceneName.size();
    // The digits must reach the end of the name: "Level 17b" stops at the b and gives -1. For an
    // empty rest or a number too big for int, from_chars leaves `number` untouched, so -1 comes
    // back there too.
    return std::from_chars(sceneName.data(), end, number).ptr == end ? number : -1;
}

int GetActiveSceneIdx() { return GetSceneIdx(Scenes::ActiveName()); }

std::string GetModeAlias() {
    switch (GameManager::Instance()->Mode) {
        case GameManager::GameMode::None: return "";
        case GameManager::GameMode::Campaign: return Constants::CampaignModeAlias;
        case GameManager::GameMode::Arena: return Constants::ArenatModeAlias;
    }
    throw std::out_of_range("Unknown game mode");
}

Vec2 ScreenPointOnPlane(Vec2 screenPoint) {
    const auto camera = Camera::Main();
    return camera ? camera->ScreenToWorld(screenPoint) : Vec2{0, 0};
}

// The roll must not exceed the chance: at 25, a roll of 25 succeeds and one of 30 fails.
bool GetChanceByPercent(float chancePercent) { return chancePercent >= std::min(Random::Range(0.1f, 100.f), 100.f); }

// Only the highest set bit counts: 8 (binary 1000) gives 4, and so does 12 (1100). Zero and
// negative values give 0.
int GetLayerNumber(int value) { return value > 0 ? std::bit_width(static_cast<unsigned>(value)) : 0; }

bool IsEnemyProjectile(int layer) {
    return Layers::Mask({Constants::EnemyProjectileLayerName, Constants::EnemyMissileLayerName}).Contains(layer);
}

bool GetInputCombination(KeyCode key1, KeyCode key2) {
    return (Input::KeyDown(key1) && Input::KeyHeld(key2)) || (Input::KeyDown(key2) && Input::KeyHeld(key1));
}

std::vector<std::string> GetJoystickNames() {
    std::vector<std::string> names;
    for (const std::string& name : Input::GamepadNames()) {
        // Numbered by the names kept so far, so unnamed gamepads leave no gap: "", "A", "", "B"
        // become "2) A" and "3) B". The number is therefore not an index into GamepadNames.
        if (!name.empty()) names.push_back(fmt::format("{}) {}", names.size() + 2, name));
    }
    return names;
}

}  // namespace Korvane::Utils
