#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"

namespace Engine {
class Body;
class SpriteRenderer;
}  // namespace Engine

namespace Korvane {

/// Base of most things on the battlefield. It looks the parts of its own object up once, on first use; a part that is
/// not found is looked for again the next time.
class SceneElementBase : public Component {
public:
    SceneObject& CachedTransform() const { return Object(); }
    Ref<Collider> CachedCollider() const;
    Ref<Body> CachedRigidbody() const;
    Ref<SpriteRenderer> CachedSpriteRenderer() const;
    /// Those of the object and of its active children at the first call. Any of them may since have been destroyed.
    const std::vector<Ref<SpriteRenderer>>& CachedSpriteRenderersArray() const;

    /// These two mean what each subclass makes of them.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

private:
    mutable Ref<SpriteRenderer> _renderer;
    mutable std::optional<std::vector<Ref<SpriteRenderer>>> _renderersArray;
    mutable Ref<Collider> _cachedCollider;
    mutable Ref<Body> _rigidBody;
    Vec2 _velocity{0, 0};
    float _speed = 0;
};

class NetworkSceneElementBase : public SceneElementBase {
public:
    /// Places an unrotated copy of the template.
    static Ref<SceneObject> NetworkSpawn(Ref<Template> prefab, Vec2 point) { return Instantiate(prefab, point); }
};

}  // namespace Korvane
