/*
 * Sets a piece of debris adrift with a random picture and a collider of its own. Touching the
 * destruction border kills it, and Kill runs the inherited steps before it disposes of the shard.
 */
#include "combat/debris/Shard.h"

#include "core/utils/EnumerableExtensions.h"
#include "core/utils/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {

void Shard::Describe(Fields<Shard>& fields) {
    fields.Include<PlayableElement>();
    fields.Add("SpritesPool", &Shard::SpritesPool);
}

void Shard::Initialize(Vec2 velocity) {
    Move(velocity);
    CachedSpriteRenderer()->Sprite = PickRandom(SpritesPool);
    Object().Add<PolygonCollider>();
}

void Shard::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag(Tags::DestructionBorder)) Kill();
}

void Shard::Kill() {
    PlayableElement::Kill();
    Dispose();
}

}  // namespace Korvane
