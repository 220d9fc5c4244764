/*
 * Relays view events to a list of listener objects, so that their components react as if their own
 * renderer had appeared or vanished.
 */
#include "combat/aspects/Activators.h"

#include "combat/health/PlayableElement.h"

namespace Korvane {

void ActivatorBase::Describe(Fields<ActivatorBase>& fields) {
    fields.Add("Listeners", &ActivatorBase::Listeners);
    fields.Handler("MakeVisible", &ActivatorBase::MakeVisible);
    fields.Handler("MakeInvisible", &ActivatorBase::MakeInvisible);
}

void ActivatorBase::Broadcast(void (Component::*handler)()) {
    for (const auto& listener : Listeners) {
        // Empty references are skipped. The handler is a pointer to a virtual method, so each
        // component runs its own override.
        if (listener) listener->Notify([handler](Component& component) { (component.*handler)(); });
    }
}

void BossHealthActivator::Describe(Fields<BossHealthActivator>& fields) {
    fields.Include<ActivatorBase>();
    fields.Add("HealthThreshold", &BossHealthActivator::HealthThreshold);
    fields.Add("Boss", &BossHealthActivator::Boss);
}

void BossHealthActivator::OnStart() {
    Boss->OnHealthChangeSignal.AddListener(this, &BossHealthActivator::OnBossHealthChanged);
}

void BossHealthActivator::OnBossHealthChanged(float) {
    if (!Boss || Boss->HealthProgress() > HealthThreshold) return;
    // Unsubscribing first makes this fire once: with a threshold of 0.5, the first change to half
    // health or less wakes the listeners.
    Boss->OnHealthChangeSignal.RemoveListeners(this);
    MakeVisible();
}

}  // namespace Korvane
