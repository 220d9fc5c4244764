#pragma once

#include "engine/content/Template.h"
#include "engine/effects/EffectSettings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

/// The parts of a beam that runs up its object's y axis and stops at what it strikes. A subclass does the casting, in
/// its physics step, which also runs once whenever the beam is enabled.
class LineCollisionBehaviour : public Component {
public:
    static void Describe(Fields<LineCollisionBehaviour>& fields);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override { CollisionLeave(); }

    /// Marks what was struck with HitTemplate, and tells the settings' listeners.
    virtual void CollisionEnter(const EffectHit& hit);
    /// Hides the mark on what was struck last.
    virtual void CollisionLeave();

    /// Authored, and each may be left out.
    Ref<SceneObject> EffectOnHit;  ///< Sits where the beam ends.
    Ref<Template> HitTemplate;     ///< Has a MaterialOnHit and an EffectSettings.
    Ref<SceneObject> Light;
    bool CenterLight = false;
    Ref<SceneObject> ParticlesScale;  ///< Is stretched along the beam.

    /// Found at creation.
    Ref<EffectSettings> Settings;
    std::vector<Ref<LineRenderer>> Lines;
    std::vector<Ref<ParticleSystem>> HitParticles;

    Ref<EffectSettings> SettingsOnTarget;

private:
    void Mark(const EffectHit& hit);
};

}  // namespace Engine
