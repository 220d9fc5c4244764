/*
 * Reads the cheat keys in every frame and turns them into a completed level, collected materia or
 * another time scale. The chosen scale is applied again after each frame, but not while the game
 * menu has the game paused.
 */
#include "flow/testing/GameTestHelper.h"

#include "core/events/SignalProvider.h"
#include "core/settings/GamepadSettings.h"
#include "core/utils/LevelShortcuts.h"
#include "core/utils/Utils.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "flow/game/GameManager.h"
#include "flow/testing/LevelTester.h"

namespace Korvane {

namespace {

constexpr int MateriaWindfall = 50'000;

}  // namespace

void GameTestHelper::OnStart() {
    if (Application::IsDevelopmentBuild()) return;
    SetEnabled(false);
    DestroyComponent();
}

void GameTestHelper::OnFrame() {
    if (Utils::GetInputCombination(KeyCode::LeftAlt, KeyCode::G)) {
        Utils::CompleteLevel();
        SetEnabled(false);
    }
    if (Input::KeyDown(KeyCode::F1)) LevelTester::TestComplete();
    if (Input::KeyDown(KeyCode::KeypadPlus)) ChangeTimeScale(1);
    if (Input::KeyDown(KeyCode::KeypadMinus)) ChangeTimeScale(-1);
    if (Input::KeyDown(GamepadSettings::Back)) {
        for (int i = 0; i < MateriaWindfall; ++i) SignalProvider::OnMateriaCollectedSignal().Dispatch(false);
        Utils::CompleteLevel();
    }
}

void GameTestHelper::OnAfterFrame() {
    if (_heldTimeScale && !GameManager::Instance()->IsPausedInGameMenu()) Time::SetScale(*_heldTimeScale);
}

void GameTestHelper::ChangeTimeScale(float change) {
    // Steps build on the held scale, or on the current one if none is held: from 1, two steps up
    // ask for 3, and two down bring it back to 1, where holding ends.
    Time::SetScale(_heldTimeScale.value_or(Time::Scale()) + change);
    _heldTimeScale = Time::Scale();
    if (_heldTimeScale == 1) _heldTimeScale.reset();
}

}  // namespace Korvane
