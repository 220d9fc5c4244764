#include "engine/physics/TriggerFinder.h"

#include "engine/physics/Body.h"

namespace Engine {
namespace {

// Up to this many targets, trying each is quicker than a tree.
constexpr std::size_t FewTargets = 8;

b2AABB ToBox(const Rect& rect) { return {{rect.Min.x, rect.Min.y}, {rect.Max.x, rect.Max.y}}; }

template <class Visit>
struct TreeVisitor {
    bool QueryCallback(int proxy) {
        Visitor(*static_cast<Collider*>(Tree.GetUserData(proxy)));
        return true;
    }

    const b2DynamicTree& Tree;
    Visit Visitor;
};

}  // namespace

void TriggerFinder::Find(std::span<Collider* const> colliders, std::vector<Contact>& contacts) {
    for (auto& members : _byLayer) members.clear();
    _treesUpToDate = {};
    for (Collider* collider : colliders) {
        collider->Advance();
        const int layer = collider->Object().Layer();
        const Rect& bounds = collider->_stepPlace.Bounds;
        const bool isPlaced = std::isfinite(bounds.Width() + bounds.Height());
        if (collider->_treeLayer != layer || !isPlaced) Forget(*collider);
        if (isPlaced) _byLayer[layer].push_back(collider);
    }

    for (int a = 0; a < Layers::Count; ++a) {
        if (_byLayer[a].empty()) continue;
        const LayerMask meeting = Layers::Meeting(a);
        for (int b = a; b < Layers::Count; ++b) {
            if (!meeting.Contains(b) || _byLayer[b].empty()) continue;
            const bool aIsLarger = _byLayer[a].size() > _byLayer[b].size();
            FindBetween(aIsLarger ? a : b, aIsLarger ? b : a, contacts);
        }
    }
}

void TriggerFinder::FindBetween(int seekers, int targets, std::vector<Contact>& contacts) {
    const bool useTree = _byLayer[targets].size() > FewTargets;
    if (useTree) UpdateTree(targets);

    for (Collider* seeker : _byLayer[seekers]) {
        const Rect& bounds = seeker->_stepPlace.Bounds;
        const auto consider = [&](Collider& target) {
            if (!bounds.Overlaps(target._stepPlace.Bounds)) return;
            if (seekers == targets && seeker->_serial >= target._serial) return;
            if (Touch(*seeker, target)) contacts.push_back({seeker, target});
        };
        if (useTree) {
            TreeVisitor<decltype(consider)> visitor{_trees[targets], consider};
            _trees[targets].Query(&visitor, ToBox(bounds));
        } else {
            for (Collider* target : _byLayer[targets]) consider(*target);
        }
    }
}

bool TriggerFinder::Touch(const Collider& a, const Collider& b) {
    // Equal bodies are either one and the same or both missing.
    return (a.IsTrigger || b.IsTrigger) && a._stepPlace.Overlaps(b._stepPlace) && a.AttachedBody() != b.AttachedBody();
}

void TriggerFinder::UpdateTree(int layer) {
    if (_treesUpToDate.Contains(layer)) return;
    _treesUpToDate = _treesUpToDate | LayerMask::Only(layer);
    for (Collider* collider : _byLayer[layer]) {
        const b2AABB box = ToBox(collider->_stepPlace.Bounds);
        if (collider->_treeLayer == layer) {
            _trees[layer].MoveProxy(collider->_treeProxy, box, b2Vec2_zero);
        } else {
            collider->_treeProxy = _trees[layer].CreateProxy(box, collider);
            collider->_treeLayer = layer;
        }
    }
}

void TriggerFinder::Forget(Collider& collider) {
    if (collider._treeLayer >= 0) _trees[collider._treeLayer].DestroyProxy(collider._treeProxy);
    collider._treeLayer = -1;
}

}  // namespace Engine
