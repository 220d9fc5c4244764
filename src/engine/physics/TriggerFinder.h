#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Finds the overlaps in which a trigger takes part. Of two layers that meet, only the one with fewer colliders is
/// kept in a tree, so thousands of shots cost one query each and no upkeep. The larger is gone through in a list of
/// its bounds, which leaves each collider untouched unless it comes near something; those that do are looked at closely
/// together, afterwards.
class TriggerFinder {
public:
    void Find(std::span<Collider* const> colliders, std::vector<Contact>& contacts);
    void Forget(Collider& collider);

private:
    /// A collider of this step, with what the search reads of it side by side.
    struct Entry {
        Rect Bounds;
        std::uint64_t Serial = 0;
        Collider* Member = nullptr;
    };

    /// Two colliders whose bounds overlap.
    struct Pair {
        Collider* Seeker;
        Collider* Target;
    };

    void Place(std::span<Collider* const> colliders);
    void FindBetween(int seekers, int targets);
    void TouchNear(std::vector<Contact>& contacts);
    void UpdateTree(int layer);
    static bool Touch(const Collider& a, const Collider& b);

    std::array<std::vector<Entry>, Layers::Count> _byLayer;
    std::array<b2DynamicTree, Layers::Count> _trees;
    LayerMask _treesUpToDate;
    std::vector<Pair> _near;
};

}  // namespace Engine
