/*
 * Switches a prebuilt beam object on at launch and off when the active time ends, while trigger
 * contacts deal the damage in between. `_contacts` holds the objects that have a sparkle pending,
 * which limits each to one at a time.
 */
#include "combat/beams/GammaBeam.h"

#include "combat/health/PlayableElement.h"
#include "engine/effects/EffectSettings.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace Korvane {

void GammaBeam::Describe(Fields<GammaBeam>& fields) {
    fields.Include<GunBase>();
    fields.Add("Beam", &GammaBeam::Beam);
    fields.Add("DestructionSparkle", &GammaBeam::DestructionSparkle);
    fields.Add("SparkleDelay", &GammaBeam::SparkleDelay);
}

void GammaBeam::OnCreate() {
    GunBase::OnCreate();
    _particles = Beam->GetAllInChildren<ParticleSystem>();
    _collider = Beam->Get<Collider>();
    _effectSettings = Beam->Get<EffectSettings>();
}

void GammaBeam::LaunchProjectiles() {
    ShowBeam(true);
    PlayShootSound();
}

void GammaBeam::OnActiveFinished() {
    GunBase::OnActiveFinished();
    ShowBeam(false);
}

void GammaBeam::ShowBeam(bool isActive) {
    // `Beam` must carry a collider, whereas its effect settings are optional.
    _collider->SetEnabled(isActive);
    if (_effectSettings) _effectSettings->SetVisible(isActive);
    for (const auto& particles : _particles) isActive ? particles->Play() : particles->Stop();
}

void GammaBeam::OnTriggerStay(Collider& other) {
    const auto element = other.Object().Get<PlayableElement>();
    if (!IsActive || !element) return;
    element->Hit(GetDamage() * Time::FixedDelta);

    const auto id = other.Object().Id();
    if (DestructionSparkle && _contacts.try_emplace(id, other.Object().Position()).second) {
        // The delayed call keeps an id instead of the object, which the damage may have destroyed
        // by then. The position is passed by value, as `SpawnExplosion` erases the entry it came
        // from. The erasure lets the next contact start a new wait.
        CallAfter(SparkleDelay, [this, id] { SpawnExplosion(id, _contacts.at(id)); });
    }
}

void GammaBeam::SpawnExplosion(std::uint64_t id, Vec2 position) {
    _contacts.erase(id);
    Instantiate(DestructionSparkle, position);
}

}  // namespace Korvane
