/*
 * Catches playable elements on contact, takes away their own steering and drives their bodies
 * towards the centre each frame. `Contacts` holds what this field has caught, while the id set
 * from `CommonProcessed` is shared by all fields, so an element belongs to one field at a time.
 * Destroying the field frees the ids and throws the survivors out in random directions.
 * `BlackHole` replaces the pull with tweens that end in removal, and `MagneticField` limits how
 * many it holds.
 */
#include "combat/fields/AttractorField.h"

#include <algorithm>

#include "combat/aspects/LookAt.h"
#include "combat/bosses/BossBase.h"
#include "combat/enemies/MovableEnemy.h"
#include "combat/projectiles/Missile.h"
#include "combat/ship/Ship.h"
#include "core/utils/Constants.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/tweeners/Tweeners.h"

namespace Korvane {

namespace {

constexpr float SwallowDuration = 0.5f;

struct ProcessedObjects {
    std::set<std::uint64_t> Ids;
};

/// Ends whatever steers the element, and leaves its body as the only thing that moves it.
void TakeOverFlight(PlayableElement& element) {
    SceneObject& object = element.Object();
    if (const auto missile = object.Get<Missile>()) {
        // The missile's speed is handed to the body before it is switched off. One that is already
        // off keeps the velocity its body has.
        if (missile->IsEnabled()) missile->SetBodyVelocity(object.Up() * missile->Speed());
        missile->SetEnabled(false);
    } else if (const auto shot = object.Get<ProjectileBase>()) {
        // The shot's own velocity moves into the body and is then cleared, so it is not counted
        // twice: 1 in the body and 5 in the shot become 6 and 0.
        shot->CachedRigidbody()->Velocity += shot->Velocity();
        shot->SetVelocity({0, 0});
    }
    if (const auto looker = object.Get<LookAtPlayer>()) looker->Deactivate();
    if (const auto flyer = object.Get<MovableEnemy>()) flyer->Stop();
}

void RemoveSwallowTweens(SceneObject& object) {
    for (const auto& tweener : object.GetAll<Tweener>()) {
        if (tweener->Group == BlackHole::TweenGroup) tweener->DestroyComponent();
    }
}

}  // namespace

void AttractorField::Describe(Fields<AttractorField>& fields) {
    fields.Include<ProjectileBase>();
    fields.Add("PullForce", &AttractorField::PullForce);
    fields.Add("InnerAreaScale", &AttractorField::InnerAreaScale);
    fields.Add("AreaRadius", &AttractorField::AreaRadius);
    fields.Add("MagnitudeThreshold", &AttractorField::MagnitudeThreshold);
    fields.Add("DamageToBoss", &AttractorField::DamageToBoss);
    fields.Add("LeastReleaseSpeed", &AttractorField::LeastReleaseSpeed);
}

std::set<std::uint64_t>& AttractorField::CommonProcessed() { return State<ProcessedObjects>().Ids; }

void AttractorField::OnTriggerEnter(Collider& other) {
    // Marked only after `ProcessObject` accepts it, since that refuses ids that are already in the
    // set.
    if (!IsKilled && ProcessObject(other.Object())) CommonProcessed().insert(other.Object().Id());
}

Ref<PlayableElement> AttractorField::ProcessObject(SceneObject& obj) {
    const auto element = obj.Get<PlayableElement>();
    if (!element || CommonProcessed().contains(obj.Id())) return nullptr;
    if (obj.Get<BossPart>() || obj.GetInParents<BossBase>()) {
        // Marked here because the null result keeps the caller from doing it. It never enters
        // `Contacts`, so `OnDestroy` leaves the mark and later fields do not hurt this object
        // again.
        CommonProcessed().insert(obj.Id());
        element->Hit(DamageToBoss);
        return nullptr;
    }
    TakeOverFlight(*element);
    // The velocity is noted after the takeover, so it includes the speed moved into the body, and
    // before the first pull changes it. The release uses it.
    Contacts.push_back({element, obj.Id(), element->CachedRigidbody()->Velocity});
    UpdateContact(*element);
    return element;
}

void AttractorField::OnFrame() {
    for (const Contact& contact : Contacts) {
        if (contact.Element) UpdateContact(*contact.Element);
    }
}

void AttractorField::UpdateContact(PlayableElement& element) {
    // The pull is by the frame, so it would go on building up in a paused game.
    if (Time::Delta() <= 0 || _stopped.contains(element.Object().Id())) return;
    const Vec2 way = Object().Position() - element.Object().Position();
    Vec2 velocity = element.CachedRigidbody()->Velocity;
    if (Length(way) > AreaRadius * InnerAreaScale) {
        // The old heading is dropped and only the speed is kept, plus a pull that grows with
        // distance. With the default radius and force, speed 3 at distance 0.5 becomes 3 + 0.5 *
        // 10 = 8, straight at the centre.
        velocity = Normalized(way) * (Length(velocity) + Share(Length(way), AreaRadius) * PullForce);
    } else {
        // Called on each frame spent inside, not just on entry. The velocity was read earlier, so
        // a change that an override makes to it is overwritten below.
        OnInnerAreaEnter(element);
        // Halves the gap to a speed of `PullForce` towards the centre: with a force of 10, an
        // approach at 30 drops to 20, then 15.
        velocity = (velocity + Normalized(way) * PullForce) / 2.f;
    }

    if (Length(velocity) > MagnitudeThreshold) return element.SetBodyVelocity(velocity);
    element.SetBodyVelocity({0, 0});
    // From here on this field no longer pulls the element, even if something else moves it.
    _stopped.insert(element.Object().Id());
}

void AttractorField::OnDestroy() {
    for (const auto& [element, id, caughtVelocity] : Contacts) {
        // The id is freed even if the element is gone, which is why the contact stores it
        // separately.
        CommonProcessed().erase(id);
        if (!element) continue;
        const float heading = Random::Range(0.f, 360.f);
        // The speed is at least `LeastReleaseSpeed`: caught at 3 with a least of 5, it leaves at
        // 5. Projectiles are turned to the same heading, so they face the way they fly.
        element->SetBodyVelocity(Rotated({0, std::max(Length(caughtVelocity), LeastReleaseSpeed)}, heading));
        if (element.As<ProjectileBase>()) element->Object().SetRotation(heading);
    }
    ProjectileBase::OnDestroy();
}

// The base does the catching, but its pull does nothing here because `UpdateContact` is overridden
// as empty. Both tweens carry `TweenGroup`, so they can be removed together without touching the
// object's other tweens.
Ref<PlayableElement> BlackHole::ProcessObject(SceneObject& obj) {
    const auto element = AttractorField::ProcessObject(obj);
    if (!element) return nullptr;
    ScaleTweener::Begin(obj, SwallowDuration, {0, 0}, TweenGroup);
    const auto fall = PositionTweener::Begin(obj, SwallowDuration, Object().Position(), true, TweenGroup);
    fall->Finished.Add(element.Get(), [element] { OnSuckedIn(*element); });
    // A ship comes back to life, even if something else kills it on the way in, and must not go on falling then.
    if (element.As<Ship>())
        element->OnKillSignal.AddOnce(fall.Get(), [element] { RemoveSwallowTweens(element->Object()); });
    return element;
}

void BlackHole::OnSuckedIn(PlayableElement& element) {
    element.Object().Get<Ship>() ? element.Kill() : element.Dispose();
}

void MagneticField::Describe(Fields<MagneticField>& fields) {
    fields.Include<AttractorField>();
    fields.Add("InverseProjectileOwner", &MagneticField::InverseProjectileOwner);
    fields.Add("CollectedLimit", &MagneticField::CollectedLimit);
}

void MagneticField::OnTriggerEnter(Collider& other) {
    const auto element = other.Object().Get<PlayableElement>();
    // Ids already processed are turned away before the count, or a held element that touches a
    // full field again would be killed.
    if (IsKilled || !element || CommonProcessed().contains(other.Object().Id())) return;
    const auto held = std::ranges::count_if(
        Contacts, [](const Contact& contact) { return contact.Element && !contact.Element->IsKilled; });
    // Only living contacts count. With a limit of 10, an arrival that finds 10 held is caught as
    // the eleventh, and the next is killed.
    held > CollectedLimit ? element->Kill() : AttractorField::OnTriggerEnter(other);
}

void MagneticField::OnDestroy() {
    for (const Contact& contact : Contacts) {
        if (InverseProjectileOwner && contact.Element)
            contact.Element->Object().SetLayerWithChildren(Layers::Named(Constants::PlayerProjectileLayerName));
    }
    // The base scatters the contacts after the layer change, so they fly off with the new layer
    // already set.
    AttractorField::OnDestroy();
}

}  // namespace Korvane
