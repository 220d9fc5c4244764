/*
 * Plays launch effects: Show restarts tweeners in the plain variant, and in the other plays
 * particle systems and stops them after ActiveDuration.
 */
#include "combat/projectiles/Sparkle.h"

#include "engine/render/ParticleSystem.h"
#include "engine/widgets/tweeners/Tweener.h"

namespace Korvane {

void Sparkle::Describe(Fields<Sparkle>& fields) {
    fields.Handler("Show", &Sparkle::Show);
    fields.Handler("DestroyOnFinish", &Sparkle::DestroyOnFinish);
}

void Sparkle::Show() {
    for (const auto& tweener : Object().GetAll<Tweener>()) tweener->Restart();
}

void Sparkle::DestroyOnFinish() { Object().Destroy(); }

void ParticleSparkle::Describe(Fields<ParticleSparkle>& fields) {
    fields.Include<Sparkle>();
    fields.Add("ActiveDuration", &ParticleSparkle::ActiveDuration);
}

void ParticleSparkle::Show() {
    Object().SetActive(true);
    // Collected on the first call and kept for later ones. The search includes inactive objects,
    // so that systems on switched-off children are found too.
    if (_particles.empty()) _particles = Object().GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
    for (const auto& particles : _particles) particles->Play();
    CallAfter(ActiveDuration, [this] {
        for (const auto& particles : _particles) particles->Stop();
    });
}

}  // namespace Korvane
