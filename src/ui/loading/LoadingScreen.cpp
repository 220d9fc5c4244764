/*
 * Fades the loading overlay in and switches its effects. Show plays the tween backwards and leaves
 * the effects to its Finished callback, while ShowImmidiate disables the tween and sets the alpha
 * itself.
 */
#include "ui/loading/LoadingScreen.h"

#include "engine/widgets/Widget.h"
#include "engine/widgets/tweeners/Tweeners.h"

namespace Korvane {

void LoadingScreen::Describe(Fields<LoadingScreen>& fields) {
    fields.Add("Tween", &LoadingScreen::Tween);
    fields.Add("_effects", &LoadingScreen::_effects);
}

void LoadingScreen::ShowImmidiate() {
    ActivateEffects();
    Object().SetActive(true);
    Tween->SetEnabled(false);
    Object().Get<Widget>()->Alpha = 1;
}

void LoadingScreen::Show() {
    Tween->Finished.Set(this, &LoadingScreen::ActivateEffects);
    // A hidden overlay starts from the tween's end, so that the reverse run covers the whole fade.
    // One that is already active continues from its present progress without a jump.
    if (!Object().IsActiveSelf()) Tween->SetProgress(1);
    Object().SetActive(true);
    Tween->PlayReverse();
}

void LoadingScreen::Hide() {
    Disable();
    DeactivateEffects();
}

void LoadingScreen::Release() {
    constexpr float Grace = 0.1f;
    Hide();
    Object().DestroyAfter(Tween->Duration + Grace);
}

void LoadingScreen::ActivateEffects() {
    for (const auto& effect : _effects) effect->SetActive(true);
    // Makes the callback a one-off: a later finish of the tween must not switch the effects on
    // again.
    Tween->Finished.Clear();
}

void LoadingScreen::DeactivateEffects() {
    for (const auto& effect : _effects) effect->SetActive(false);
}

void LoadingScreen::OnCreate() {
    BecomeInstance();
    Object().KeepAcrossScenes();
    DeactivateEffects();
}

}  // namespace Korvane
