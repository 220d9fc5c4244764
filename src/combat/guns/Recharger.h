#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Engine {
class SpriteRenderer;
class Tweener;
}  // namespace Engine

namespace Korvane {

/// Shows the reload of a gun on the same object.
class RechargerBase : public Component {
public:
    virtual void Restart(float duration) { Duration = duration; }

    float Duration = 0;
};

/// Runs the "_Step" of its sprites' materials from 0 to 1.
class StepRecharger : public RechargerBase {
public:
    static void Describe(Fields<StepRecharger>& fields);

    void Restart(float duration) override;

    std::vector<Ref<SpriteRenderer>> Sprites;

private:
    Routine Fill();
    void SetStep(float step);
};

/// Replays the tweeners of some objects, at their own pace.
class TweenRecharger : public RechargerBase {
public:
    static void Describe(Fields<TweenRecharger>& fields);

    void Restart(float duration) override;

    std::vector<Ref<SceneObject>> TweenContainers;

private:
    void OnCreate() override;

    std::vector<Ref<Tweener>> _tweens;
};

/// Replays an effect.
class ParticleRecharger : public RechargerBase {
public:
    static void Describe(Fields<ParticleRecharger>& fields);

    void Restart(float duration) override;

    Ref<SceneObject> Container;
};

}  // namespace Korvane
