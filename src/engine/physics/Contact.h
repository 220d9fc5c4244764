#pragma once

#include <cstdint>
#include <utility>

#include "engine/physics/Collider.h"

namespace Engine {

/// Two colliders that touch during one physics step.
struct Contact {
    Ref<Collider> A;
    Ref<Collider> B;
    bool IsSolid = false;
    Vec2 Point{0, 0};
    /// From `A` to `B`.
    Vec2 Normal{0, 0};
    /// Identifies the pair from step to step, and orders the reports.
    std::pair<std::uint64_t, std::uint64_t> Key;
    /// Its place among the step's contacts as they were found, which orders those of one pair.
    std::uint32_t Found = 0;
};

}  // namespace Engine
