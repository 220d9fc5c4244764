#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <map>
#include <span>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"

namespace Engine {

/// Lets the colliders that are no triggers push each other. The objects stay the truth: each step copies their poses
/// into a Box2D world and the outcome back.
class SolidWorld : private b2ContactFilter {
public:
    SolidWorld();

    /// Moves the bodies that have solid colliders, marks them as solid, and adds their contacts.
    void Step(std::span<Collider* const> colliders, std::vector<Contact>& contacts);
    /// The bodies that the last step moved.
    std::span<Body* const> Movers() const { return _movers; }

private:
    /// What a collider's fixtures were built from.
    struct Part {
        Collider* Source = nullptr;
        std::uint64_t Serial = 0;
        std::uint32_t ShapeVersion = 0;
        int Layer = 0;
        Affine Placement;
    };

    /// A body with its solid colliders, or a solid collider that has no body.
    struct Solid {
        SceneObject* Object = nullptr;
        Body* Mover = nullptr;
        std::vector<Part> Parts;
        std::vector<Part> BuiltParts;
        b2Body* Twin = nullptr;
        b2Vec2 StartPosition{0, 0};
        float StartAngle = 0;
    };

    void Gather(std::span<Collider* const> colliders);
    void CopyIn(Solid& solid);
    void Rebuild(Solid& solid);
    static void CopyOut(const Solid& solid);
    void CollectContacts(std::vector<Contact>& contacts);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    b2World _world{{0, 0}};
    /// By the id of their object, so that the order repeats from run to run.
    std::map<std::uint64_t, Solid> _solids;
    std::vector<Body*> _movers;
};

}  // namespace Engine
