#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Korvane {

class PlayableElement;

/// Makes other objects behave as if they had come into view or left it, which starts or holds an enemy's guns.
class ActivatorBase : public Component {
public:
    static void Describe(Fields<ActivatorBase>& fields);

    std::vector<Ref<SceneObject>> Listeners;

    virtual void MakeVisible() { Broadcast(&Component::OnBecameVisible); }
    virtual void MakeInvisible() { Broadcast(&Component::OnBecameInvisible); }
    virtual void Broadcast(void (Component::*handler)());
};

/// Passes on the visibility of its own renderer.
class VisibilityActivator : public ActivatorBase {
    void OnBecameVisible() override { MakeVisible(); }
    void OnBecameInvisible() override { MakeInvisible(); }
};

/// Wakes its listeners once, when a boss is down to a share of its health.
class BossHealthActivator : public ActivatorBase {
public:
    static void Describe(Fields<BossHealthActivator>& fields);

    float HealthThreshold = 1;
    Ref<PlayableElement> Boss;

private:
    void OnStart() override;
    void OnBossHealthChanged(float health);
};

}  // namespace Korvane
