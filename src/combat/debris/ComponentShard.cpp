/*
 * Moves a collectable shard and reports its collection. Initialize picks the kind of component and
 * starts a glide that slows to a halt; a trigger contact with a fitting tag calls Collect, which
 * MateriaShard overrides to send its own signals while sharing the motion. A ship's touch also
 * replaces the glide with a flight into the ship, at the end of which the shard destroys itself.
 */
#include "combat/debris/ComponentShard.h"

#include "core/audio/NetworkSoundPlayer.h"
#include "core/events/EventManager.h"
#include "core/events/SignalProvider.h"
#include "core/utils/EnumerableExtensions.h"
#include "core/utils/Tags.h"
#include "core/utils/Utils.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/level/SceneController.h"

namespace Korvane {

void ComponentShard::Describe(Fields<ComponentShard>& fields) {
    fields.Add("Sprites", &ComponentShard::Sprites);
    fields.Add("ComponentIndex", &ComponentShard::ComponentIndex);
    fields.Add("PlayerReachDuration", &ComponentShard::PlayerReachDuration);
    fields.Add("StopDelay", &ComponentShard::StopDelay);
    fields.Add("CollectSoundaName", &ComponentShard::CollectSoundaName);
    fields.Add("_collectAudioClips", &ComponentShard::_collectAudioClips);
}

Ref<SceneObject> ComponentShard::Parent() { return SceneController::Instance()->ScrollableBackground(); }

void ComponentShard::Initialize(Vec2 velocity) {
    // The index picks the sprite and is also what Collect reports, so the order of Sprites defines
    // the kinds of component.
    ComponentIndex = Utils::GetRandomIndex(static_cast<int>(Sprites.size()));
    CachedSpriteRenderer()->Sprite = Sprites.at(ComponentIndex);
    if (!Parent()) Log::Error("No {0} found for ComponentShard parent", "ScrollableBackground");
    _glide = StartRoutine(Glide(velocity));
}

Routine ComponentShard::Glide(Vec2 velocity) {
    for (float time = 0; time < StopDelay; time += Time::Delta()) {
        // The speed falls evenly: with a StopDelay of 2, half of it is left after 1 second.
        CachedRigidbody()->Velocity = velocity * (1 - time / StopDelay);
        co_await NextFrame();
    }
    // The last pass of the loop leaves a small remainder, with which the shard would drift on.
    CachedRigidbody()->Velocity = {0, 0};
}

void ComponentShard::OnTriggerEnter(Collider& other) {
    const bool byShip = other.Object().HasTag(Tags::Player);
    if (_isTaken || (!byShip && !other.Object().HasTag(Tags::DestructionBorder))) return;

    Collect(byShip);
    if (!byShip) return;

    _isTaken = true;
    // The glide writes the velocity every frame, so it has to end before the velocity is cleared,
    // or it would push against the flight to the ship.
    _glide.Stop();
    CachedRigidbody()->Velocity = {0, 0};
    CachedCollider()->SetEnabled(false);
    StartRoutine(FlyInto(other.Object()));
    if (_collectAudioClips.empty()) {
        NetworkSoundPlayer::PlayAt(CollectSoundaName, Object().Position());
    } else {
        NetworkSoundPlayer::PlayAt(PickRandom(_collectAudioClips), Object().Position());
    }
}

Routine ComponentShard::FlyInto(Ref<SceneObject> ship) {
    const Vec2 start = Object().Position();
    for (float time = 0; time < PlayerReachDuration; time += Time::Delta()) {
        // The start is fixed but the ship's position is read anew each frame, so the shard also
        // reaches a moving ship. If the ship is gone, the shard stays where it is until its time
        // is up.
        if (ship) Object().SetPosition(Lerp(start, ship->Position(), time / PlayerReachDuration));
        co_await NextFrame();
    }
    Object().Destroy();
}

void ComponentShard::Collect(bool byShip) {
    SignalProvider::OnBluebprintComponentCollectedSignal().Dispatch(ComponentIndex, byShip);
}

// Reports no component index, although Initialize draws one for the sprite.
void MateriaShard::Collect(bool byShip) {
    SignalProvider::OnMateriaCollectedSignal().Dispatch(byShip);
    EventManager::Instance()->PostNotification(EVENT_TYPE::MATERIA_COLLECTED_NOW, this);
}

}  // namespace Korvane
