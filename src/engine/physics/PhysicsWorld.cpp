/*
 * Runs the physics step and turns its contacts into enter, stay and exit reports. `SolidWorld`
 * moves the bodies that have solid colliders, the loop in `Step` moves the rest, and
 * `TriggerFinder` then looks for overlaps. `Normalize` gives the contacts sorted, unique keys, so
 * that the lists of this step and the last can be compared by binary search. Bodies and colliders
 * sit in unordered lists and remember their own index there.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Body.h"
#include "engine/physics/SolidWorld.h"
#include "engine/physics/TriggerFinder.h"
#include "engine/scene/Prefetch.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// Asks for what reporting the contacts ahead of `index` will read, in three waves: their colliders, then the objects
/// of those, then the components of the objects.
void PrefetchReports(const std::vector<Contact>& contacts, std::size_t index) {
    // Contacts past the end of the list and colliders that are gone are passed over, as an earlier
    // report may have destroyed them.
    const auto each = [&](std::size_t ahead, const auto& prefetch) {
        if (index + ahead >= contacts.size()) return;
        const Contact& contact = contacts[index + ahead];
        if (Collider* a = contact.A.Get()) prefetch(*a);
        if (Collider* b = contact.B.Get()) prefetch(*b);
    };
    each(PrefetchAhead + PrefetchAhead / 2, [](const Collider& collider) { Prefetch(&collider, sizeof(Component)); });
    each(PrefetchAhead, [](const Collider& collider) { Prefetch(&collider.Object()); });
    each(PrefetchAhead / 2, [](const Collider& collider) {
        for (const auto& component : collider.Object().Components()) Prefetch(component.get(), sizeof(Component));
    });
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _solids(std::make_unique<SolidWorld>()), _triggers(std::make_unique<TriggerFinder>()) {}

PhysicsWorld::~PhysicsWorld() = default;

template <class T>
void PhysicsWorld::Enlist(std::vector<T*>& list, T& member) {
    // The member keeps its place in the list, so that `Delist` need not search for it.
    member._index = list.size();
    list.push_back(&member);
}

template <class T>
void PhysicsWorld::Delist(std::vector<T*>& list, T& member) {
    // The last member fills the gap: taking A out of [A, B, C] leaves [C, B], with C's index now
    // 0. This also works when the member is itself the last. The member must be in the list, and
    // the order is not kept.
    list.back()->_index = member._index;
    list[member._index] = list.back();
    list.pop_back();
}

void PhysicsWorld::Add(Body& body) { Enlist(_bodies, body); }

void PhysicsWorld::Remove(Body& body) { Delist(_bodies, body); }

void PhysicsWorld::Add(Collider& collider) {
    // Contact keys are made of serials, and a higher one means enabled later. `SolidWorld` also
    // compares them, so a collider that was off and on again gets new fixtures.
    collider._serial = ++_lastSerial;
    Enlist(_colliders, collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // The contacts of the last step stay listed, so the next step still reports their exit if both
    // colliders exist by then.
    _triggers->Forget(collider);
    Delist(_colliders, collider);
}

void PhysicsWorld::Step() {
    // This list still holds the step before last; clearing it keeps its memory. `_contacts` holds
    // the last step until the swap below.
    std::vector<Contact>& contacts = _contactsBefore;
    contacts.clear();
    // Only the solver's bodies of the last step need their mark taken off; one that is switched off keeps it.
    std::erase_if(_solidBodies, [this](const Ref<Body>& body) {
        if (!body) return true;
        // A disabled body is known by its stale index: the slot lies past the end or holds another
        // body. It stays in the list, so its mark comes off at a step after it is enabled again.
        if (body->_index >= _bodies.size() || _bodies[body->_index] != body.Get()) return false;
        body->_isSolid = false;
        return true;
    });
    // The solver goes first because it marks the bodies it moves; the loop below skips those, or
    // they would move twice.
    _solids->Step(_colliders, contacts);
    for (Body* body : _solids->Movers()) _solidBodies.emplace_back(*body);

    const std::size_t count = _bodies.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The bodies first, then, once they have come, their objects.
        if (i + 2 * PrefetchAhead < count) Prefetch(_bodies[i + 2 * PrefetchAhead]);
        if (i + PrefetchAhead < count) Prefetch(&_bodies[i + PrefetchAhead]->Object());

        Body* body = _bodies[i];
        if (body->_isSolid) continue;
        const Body::Motion motion = body->BeginStep();
        body->EndStep(motion.Velocity * Time::FixedDelta, motion.AngularVelocity * Time::FixedDelta);
    }
    // Triggers are looked for once the bodies have moved, so that their contacts belong to the
    // places where this step ends.
    _triggers->Find(_colliders, contacts);
    Normalize(contacts);

    // The swap exchanges contents, so `_contacts` now has this step's list, while `contacts` and
    // `before` both name the last step's.
    std::swap(_contacts, _contactsBefore);
    const std::vector<Contact>& before = _contactsBefore;
    const auto isIn = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::binary_search(list, contact.Key, {}, &Contact::Key);
    };
    // Exits go out before enters and stays. A pair that touches in two steps running and then
    // parts gets Enter, Stay and Exit. Handlers may switch colliders off meanwhile, since that
    // leaves both lists alone.
    for (std::size_t i = 0; i < before.size(); ++i) {
        PrefetchReports(before, i);
        if (!isIn(_contacts, before[i])) Report(before[i], Phase::Exit);
    }
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        PrefetchReports(_contacts, i);
        Report(_contacts[i], isIn(before, _contacts[i]) ? Phase::Stay : Phase::Enter);
    }
}

void PhysicsWorld::Normalize(std::vector<Contact>& contacts) {
    std::uint32_t found = 0;
    for (Contact& contact : contacts) {
        // The lower serial comes first, so a pair has the same key whichever way round it was
        // found: serials 7 and 3 give {3, 7}. The normal runs from `A` to `B` and has to turn with
        // them.
        if (contact.A->_serial > contact.B->_serial) {
            std::swap(contact.A, contact.B);
            contact.Normal = -contact.Normal;
        }
        contact.Key = {contact.A->_serial, contact.B->_serial};
        contact.Found = found++;
    }
    // Colliders of many pieces can touch in several places; the first found of a pair stands for it.
    std::ranges::sort(contacts, {}, [](const Contact& contact) { return std::pair(contact.Key, contact.Found); });
    const auto sameKey = [](const Contact& a, const Contact& b) { return a.Key == b.Key; };
    contacts.erase(std::unique(contacts.begin(), contacts.end(), sameKey), contacts.end());
}

void PhysicsWorld::Report(const Contact& contact, Phase phase) {
    Collider* a = contact.A.Get();
    Collider* b = contact.B.Get();
    // An exit is still reported for a disabled collider, but not once either of the two is
    // destroyed.
    if (!a || !b) return;
    // An earlier report of this step may have switched one of them off.
    if (phase != Phase::Exit && !(a->IsActiveAndEnabled() && b->IsActiveAndEnabled())) return;
    // The normal has to point away from the other side. For `a` that is from B to A, hence the
    // minus sign.
    ReportTo(*a, {*b, contact.Point, -contact.Normal}, contact.IsSolid, phase);
    ReportTo(*b, {*a, contact.Point, contact.Normal}, contact.IsSolid, phase);
}

void PhysicsWorld::ReportTo(Collider& collider, const Collision& collision, bool isSolid, Phase phase) {
    const auto tell = [&](Component& component) {
        if (!component.HearsContacts()) return;
        switch (phase) {
            case Phase::Enter:
                return isSolid ? component.OnCollisionEnter(collision) : component.OnTriggerEnter(collision.Other);
            case Phase::Stay:
                return isSolid ? component.OnCollisionStay(collision) : component.OnTriggerStay(collision.Other);
            case Phase::Exit:
                return isSolid ? component.OnCollisionExit(collision) : component.OnTriggerExit(collision.Other);
        }
    };
    // Looked up before the handlers run. A collider on a child object is reported to its own
    // object and to the body's; when both are the same object, it is told once.
    const Ref<Body> body = collider.AttachedBody();
    collider.Object().Notify(tell);
    if (body && &body->Object() != &collider.Object()) body->Object().Notify(tell);
}

void PhysicsWorld::Interpolate() {
    // Clamped, so that bodies are not drawn beyond either of the two steps.
    const float blend = Clamp01(Time::PhysicsBlend());
    const std::size_t count = _bodies.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * PrefetchAhead < count) Prefetch(_bodies[i + 2 * PrefetchAhead]);
        if (i + PrefetchAhead < count) Prefetch(&_bodies[i + PrefetchAhead]->Object());
        _bodies[i]->Interpolate(blend);
    }
}

}  // namespace Engine
