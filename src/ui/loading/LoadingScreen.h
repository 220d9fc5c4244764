#pragma once

#include <vector>

#include "core/services/ComponentSingleton.h"

namespace Engine {
class AlphaTweener;
}

namespace Korvane {

/// The overlay that covers scene changes. It comes with the scene "LoadingScreen" and then lasts for the whole game.
class LoadingScreen : public Component, public ComponentSingleton<LoadingScreen> {
public:
    static void Describe(Fields<LoadingScreen>& fields);

    /// Played backwards, it fades the overlay in.
    Ref<AlphaTweener> Tween;

    void ShowImmidiate();
    /// Fades in; the effects come on at the end.
    void Show();
    void Hide();
    /// Hides the overlay and does away with it.
    void Release();
    void Disable() { Object().SetActive(false); }
    void ActivateEffects();
    void DeactivateEffects();

private:
    void OnCreate() override;

    std::vector<Ref<SceneObject>> _effects;
};

}  // namespace Korvane
