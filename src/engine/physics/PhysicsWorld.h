#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/scene/State.h"

namespace Engine {

class SolidWorld;
class TriggerFinder;

/// Knows the enabled bodies and colliders, moves them, and reports their contacts. For the engine's own use.
class PhysicsWorld {
public:
    static PhysicsWorld& Current() { return State<PhysicsWorld>(); }

    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    std::span<Collider* const> Colliders() const { return _colliders; }

    void Step();
    /// Has the bodies drawn where they were between the last two steps.
    void Interpolate();

private:
    enum class Phase { Enter, Stay, Exit };

    template <class T>
    static void Enlist(std::vector<T*>& list, T& member);
    template <class T>
    static void Delist(std::vector<T*>& list, T& member);

    static void Normalize(std::vector<Contact>& contacts);
    static void Report(const Contact& contact, Phase phase);
    static void ReportTo(Collider& collider, const Collision& collision, bool isSolid, Phase phase);

    std::vector<Body*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<Contact> _contacts;
    /// The step before's, kept to be filled again: a list of thousands, new at each step, is costly to come by.
    std::vector<Contact> _contactsBefore;
    /// The bodies that the solver moved at the last step.
    std::vector<Ref<Body>> _solidBodies;
    std::uint64_t _lastSerial = 0;
    std::unique_ptr<SolidWorld> _solids;
    std::unique_ptr<TriggerFinder> _triggers;
};

}  // namespace Engine
