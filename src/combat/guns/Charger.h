#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/timers/DummyTimer.h"
#include "engine/content/Handlers.h"
#include "engine/math/Curve.h"

namespace Engine {
class Renderer;
class SpriteRenderer;
}  // namespace Engine

namespace Korvane {

/// The warning that a gun on the same object gives before each launch. Subclasses draw it.
class Charger : public Component {
public:
    static void Describe(Fields<Charger>& fields);

    /// Begins anew, dropping a charge that is under way.
    virtual void Charge(Callback<> onFinish);
    virtual void Reset();

    float ChargeDuration = 0.1f;
    /// How long the full charge goes on showing after the launch.
    float ActiveDuration = 0;
    /// Called as each charge begins: for its sound and its particles.
    Handlers OnCharge;
    TimerPtr Timer;

protected:
    void OnCreate() override { Reset(); }

    /// `step` runs from 0 to 1.
    virtual void SetCharge(float /*step*/) {}
    virtual void OnCharged();

private:
    Routine DischargeLater();

    Callback<> _onChargeFinish;
};

/// Drives the "_Step" of its sprites' materials.
class GunCharger : public Charger {
public:
    static void Describe(Fields<GunCharger>& fields);

    std::vector<Ref<SpriteRenderer>> Sprites;

private:
    void SetCharge(float step) override;
};

/// Fades its renderers' materials in along a curve.
class BeamCharger : public Charger {
public:
    static void Describe(Fields<BeamCharger>& fields);

    std::vector<Ref<Renderer>> Renderers;
    Color CurrentColor;
    Engine::Curve Curve;

private:
    void SetCharge(float step) override;
};

/// Fades its sprites in.
class OpacityCharger : public Charger {
public:
    static void Describe(Fields<OpacityCharger>& fields);

    std::vector<Ref<SpriteRenderer>> Sprites;

private:
    void SetCharge(float step) override;
};

}  // namespace Korvane
