/*
 * Three ways of showing a gun's reload, each begun by `Restart`, which first stores the duration
 * in the base. One drives a material property frame by frame in a routine, one restarts tweeners
 * gathered at creation, and one switches an object off and on. Only the routine reads the stored
 * duration.
 */
#include "combat/guns/Recharger.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/tweeners/Tweener.h"

namespace Korvane {

void StepRecharger::Describe(Fields<StepRecharger>& fields) { fields.Add("Sprites", &StepRecharger::Sprites); }

void StepRecharger::Restart(float duration) {
    RechargerBase::Restart(duration);
    // Without this, a fill still under way would go on writing `_Step` alongside the new one.
    StopAllRoutines();
    StartRoutine(Fill());
}

Routine StepRecharger::Fill() {
    // A duration of zero skips the loop, so the division never sees it. With 2 seconds, 0.5
    // elapsed gives a step of 0.25.
    for (float elapsed = 0; elapsed < Duration; elapsed += Time::Delta()) {
        SetStep(elapsed / Duration);
        co_await EndOfFrame();
    }
    // The loop stops before it writes a full step, so the end value is set here.
    SetStep(1);
}

void StepRecharger::SetStep(float step) {
    for (const auto& sprite : Sprites) sprite->OwnMaterial().SetFloat("_Step", step);
}

void TweenRecharger::Describe(Fields<TweenRecharger>& fields) {
    fields.Add("TweenContainers", &TweenRecharger::TweenContainers);
}

void TweenRecharger::OnCreate() {
    for (const auto& container : TweenContainers) {
        std::ranges::copy(container->GetAll<Tweener>(), std::back_inserter(_tweens));
    }
}

void TweenRecharger::Restart(float duration) {
    RechargerBase::Restart(duration);
    for (const auto& tween : _tweens) tween->Restart();
}

void ParticleRecharger::Describe(Fields<ParticleRecharger>& fields) {
    fields.Add("Container", &ParticleRecharger::Container);
}

void ParticleRecharger::Restart(float duration) {
    RechargerBase::Restart(duration);
    Container->SetActive(false);
    Container->SetActive(true);
}

}  // namespace Korvane
