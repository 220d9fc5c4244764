#pragma once

#include "core/Prelude.h"
#include "engine/effects/LineCollisionBehaviour.h"
#include "engine/physics/Physics.h"

namespace Korvane {

/// Makes the picture of a beam end at the first thing in its way. It deals no damage.
class LineProjectileCollision2D : public LineCollisionBehaviour {
public:
    static void Describe(Fields<LineProjectileCollision2D>& fields);

    static EffectHit CloneHit(const CastHit& hit);

    /// Keeps the stretched part in the middle of the beam.
    bool CenterDistortion = false;
    CastHit Hit2D{};
    std::optional<CastHit> OldRaycastHit2D;

private:
    void OnPhysicsStep() override;

    void Strike(const CastHit& hit);
    void Miss();
    void StretchTo(Vec2 end);
};

}  // namespace Korvane
