/*
 * Sorts the colliders of a step into one list per layer, pairs up those whose bounds overlap in
 * layers that meet, and then tests each pair closely and appends the contacts. The lists and the
 * pairs start afresh in each Find, while the trees last from step to step. A collider carries its
 * own place in them, as a layer and a proxy number. The trees hold plain pointers, so a collider
 * must go through Forget before it is destroyed; one that is merely left out of a later step stays
 * in its tree as well.
 */
#include "engine/physics/TriggerFinder.h"

#include "engine/physics/Body.h"
#include "engine/scene/Prefetch.h"

namespace Engine {
namespace {

// Up to this many targets, trying each is quicker than a tree.
constexpr std::size_t FewTargets = 8;

b2AABB ToBox(const Rect& rect) { return {{rect.Min.x, rect.Min.y}, {rect.Max.x, rect.Max.y}}; }

// Box2D's tree calls QueryCallback by name for each proxy whose box overlaps the query. The user
// data is the pointer that UpdateTree gave to CreateProxy.
template <class Visit>
struct TreeVisitor {
    bool QueryCallback(int proxy) {
        Visitor(*static_cast<Collider*>(Tree.GetUserData(proxy)));
        // False would end the query at the first hit.
        return true;
    }

    const b2DynamicTree& Tree;
    Visit Visitor;
};

}  // namespace

void TriggerFinder::Find(std::span<Collider* const> colliders, std::vector<Contact>& contacts) {
    Place(colliders);
    _near.clear();
    for (int a = 0; a < Layers::Count; ++a) {
        if (_byLayer[a].empty()) continue;
        const LayerMask meeting = Layers::Meeting(a);
        // Starting at a takes each two layers once, and a layer with itself too. Only the mask of
        // a is asked, so meeting has to hold both ways.
        for (int b = a; b < Layers::Count; ++b) {
            if (!meeting.Contains(b) || _byLayer[b].empty()) continue;
            const bool aIsLarger = _byLayer[a].size() > _byLayer[b].size();
            FindBetween(aIsLarger ? a : b, aIsLarger ? b : a);
        }
    }
    TouchNear(contacts);
}

void TriggerFinder::Place(std::span<Collider* const> colliders) {
    for (auto& members : _byLayer) members.clear();
    _treesUpToDate = {};
    const std::size_t count = colliders.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The colliders first, then, once they have come, the objects that they lead to.
        if (i + 2 * PrefetchAhead < count) Prefetch(colliders[i + 2 * PrefetchAhead]);
        if (i + PrefetchAhead < count) Prefetch(&colliders[i + PrefetchAhead]->Object());

        Collider* collider = colliders[i];
        collider->Advance();
        const int layer = collider->Object().Layer();
        const Rect& bounds = collider->_stepPlace.Bounds;
        // An infinite or NaN edge carries through into the sum, so one test catches either. Such a
        // collider joins no list and leaves its tree.
        const bool isPlaced = std::isfinite(bounds.Width() + bounds.Height());
        // After a change of layer the proxy still sits in the old layer's tree; UpdateTree makes a
        // new one when it is next needed.
        if (collider->_treeLayer != layer || !isPlaced) Forget(*collider);
        if (isPlaced) _byLayer[layer].push_back({bounds, collider->_serial, collider});
    }
}

void TriggerFinder::FindBetween(int seekers, int targets) {
    const bool useTree = _byLayer[targets].size() > FewTargets;
    if (useTree) UpdateTree(targets);

    for (const Entry& seeker : _byLayer[seekers]) {
        // The targets are the smaller side, and at hand in their colliders.
        const auto consider = [&](Collider& target) {
            // The tree keeps its boxes a little larger than the bounds, so a query also brings up
            // near misses.
            if (!seeker.Bounds.Overlaps(target._stepPlace.Bounds)) return;
            // Within one layer a pair comes up from both sides, and each collider meets itself. Of
            // serials 4 and 9, only 4 seeking 9 is kept.
            if (seekers == targets && seeker.Serial >= target._serial) return;
            _near.push_back({seeker.Member, &target});
        };
        if (useTree) {
            TreeVisitor<decltype(consider)> visitor{_trees[targets], consider};
            _trees[targets].Query(&visitor, ToBox(seeker.Bounds));
        } else {
            for (const Entry& target : _byLayer[targets]) consider(*target.Member);
        }
    }
}

void TriggerFinder::TouchNear(std::vector<Contact>& contacts) {
    const std::size_t count = _near.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The seekers lie all over memory, unlike the targets: their colliders first, then their objects, then the
        // components that the search for their bodies goes through.
        if (i + 2 * PrefetchAhead < count) Prefetch(_near[i + 2 * PrefetchAhead].Seeker);
        if (i + PrefetchAhead < count) Prefetch(&_near[i + PrefetchAhead].Seeker->Object());
        if (i + PrefetchAhead / 2 < count) {
            for (const auto& component : _near[i + PrefetchAhead / 2].Seeker->Object().Components())
                Prefetch(component.get(), sizeof(Component));
        }
        const Pair& pair = _near[i];
        // The seeker comes first whichever of the two is the trigger.
        if (Touch(*pair.Seeker, *pair.Target)) contacts.push_back({pair.Seeker, *pair.Target});
    }
}

bool TriggerFinder::Touch(const Collider& a, const Collider& b) {
    // Equal bodies are either one and the same or both missing.
    return (a.IsTrigger || b.IsTrigger) && a._stepPlace.Overlaps(b._stepPlace) && a.AttachedBody() != b.AttachedBody();
}

void TriggerFinder::UpdateTree(int layer) {
    // A layer may be the target of several others in one step, but its proxies are moved only for
    // the first.
    if (_treesUpToDate.Contains(layer)) return;
    _treesUpToDate = _treesUpToDate | LayerMask::Only(layer);
    for (const Entry& entry : _byLayer[layer]) {
        Collider* collider = entry.Member;
        const b2AABB box = ToBox(entry.Bounds);
        if (collider->_treeLayer == layer) {
            _trees[layer].MoveProxy(collider->_treeProxy, box, b2Vec2_zero);
        } else {
            collider->_treeProxy = _trees[layer].CreateProxy(box, collider);
            collider->_treeLayer = layer;
        }
    }
}

void TriggerFinder::Forget(Collider& collider) {
    // The stored layer counts here, not the object's present one, which may have changed since the
    // proxy was made.
    if (collider._treeLayer >= 0) _trees[collider._treeLayer].DestroyProxy(collider._treeProxy);
    collider._treeLayer = -1;
}

}  // namespace Engine
