/*
 * Fills the mutable caches behind the const accessors: single parts go through one template, while
 * the list of renderers has its own check.
 */
#include "core/elements/SceneElementBase.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {
namespace {

template <class T>
Ref<T> Cached(const SceneObject& object, Ref<T>& cache) {
    if (!cache) cache = object.Get<T>();
    return cache;
}

}  // namespace

Ref<Collider> SceneElementBase::CachedCollider() const { return Cached(Object(), _cachedCollider); }
Ref<Body> SceneElementBase::CachedRigidbody() const { return Cached(Object(), _rigidBody); }
Ref<SpriteRenderer> SceneElementBase::CachedSpriteRenderer() const { return Cached(Object(), _renderer); }

const std::vector<Ref<SpriteRenderer>>& SceneElementBase::CachedSpriteRenderersArray() const {
    // The optional tells "not looked up yet" from "none found", so an object without renderers is
    // searched only once.
    if (!_renderersArray) _renderersArray = Object().GetAllInChildren<SpriteRenderer>();
    return *_renderersArray;
}

}  // namespace Korvane
