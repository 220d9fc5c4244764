/*
 * Runs a charge-up and then calls back whoever asked for it. Charge stores the callback and
 * restarts Timer, whose ticks hand the progress to the virtual SetCharge; OnCharged launches
 * through the callback and leaves a routine to clear the display. Subclasses differ just in what
 * SetCharge draws.
 */
#include "combat/guns/Charger.h"

#include "core/timers/TimerManager.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {

void Charger::Describe(Fields<Charger>& fields) {
    fields.Add("ChargeDuration", &Charger::ChargeDuration);
    fields.Add("ActiveDuration", &Charger::ActiveDuration);
    fields.Add("OnCharge", &Charger::OnCharge);
}

// Must run before Charge, which uses Timer unchecked; OnCreate sees to that. The final
// SetCharge(0) clears whatever a dropped charge had drawn.
void Charger::Reset() {
    if (Timer) Timer->Dispose();
    Timer = TimerManager::Create({this, &Charger::OnCharged}, ChargeDuration, false);
    Timer->OnTickTimer = {this, [this](DummyTimer& timer) { SetCharge(Clamp01(timer.Progress())); }};
    SetCharge(0);
}

void Charger::Charge(Callback<> onFinish) {
    _onChargeFinish = std::move(onFinish);
    Timer->Restart();
    OnCharge();
}

void Charger::OnCharged() {
    // The callback comes before the discharge, so the full charge is still showing at the moment
    // of launch.
    _onChargeFinish();
    StartRoutine(DischargeLater());
    Timer->Stop();
}

Routine Charger::DischargeLater() {
    // With an ActiveDuration of 0 the routine doesn't wait before clearing the charge.
    if (ActiveDuration > 0) co_await Seconds(ActiveDuration);
    SetCharge(0);
}

void GunCharger::Describe(Fields<GunCharger>& fields) {
    fields.Include<Charger>();
    fields.Add("Sprites", &GunCharger::Sprites);
}

void GunCharger::SetCharge(float step) {
    for (const auto& sprite : Sprites) sprite->OwnMaterial().SetFloat("_Step", step);
}

void BeamCharger::Describe(Fields<BeamCharger>& fields) {
    fields.Include<Charger>();
    fields.Add("Renderers", &BeamCharger::Renderers);
    fields.Add("CurrentColor", &BeamCharger::CurrentColor);
    fields.Add("Curve", &BeamCharger::Curve);
}

void BeamCharger::SetCharge(float step) {
    // The curve sets the alpha alone; red, green and blue stay as CurrentColor has them.
    CurrentColor.a = Curve.Evaluate(step);
    for (const auto& renderer : Renderers) renderer->OwnMaterial().Tint = CurrentColor;
}

void OpacityCharger::Describe(Fields<OpacityCharger>& fields) {
    fields.Include<Charger>();
    fields.Add("Sprites", &OpacityCharger::Sprites);
}

void OpacityCharger::SetCharge(float step) {
    for (const auto& sprite : Sprites) sprite->Tint.a = step;
}

}  // namespace Korvane
