/*
 * Extends the element with a list of guns and hands each of them the element's own sprite renderer
 * at the start.
 */
#include "combat/health/Shooter.h"

#include "combat/guns/GunBase.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {

void Shooter::Describe(Fields<Shooter>& fields) {
    fields.Include<PlayableElement>();
    fields.Add("Guns", &Shooter::Guns);
}

void Shooter::OnStart() {
    PlayableElement::OnStart();
    for (const auto& gun : Guns) gun->Initialize(CachedSpriteRenderer());
}

// Only `OnStart` initialises guns; one added later just joins the list.
void Shooter::AddGun(Ref<GunBase> gun) { Guns.push_back(gun); }

void Shooter::AddGuns(std::span<const Ref<GunBase>> guns) { Guns.insert(Guns.end(), guns.begin(), guns.end()); }

}  // namespace Korvane
