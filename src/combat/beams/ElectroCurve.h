#pragma once

#include <vector>

#include "combat/beams/Railgun.h"

namespace Korvane {

/// A jagged arc to one target. It waits for `Activate` to be told which.
class ElectroCurve : public Railgun {
public:
    static void Describe(Fields<ElectroCurve>& fields);

    void Initialize(float damage, Vec2 direction, Vec2 velocity, float speed) override;
    void Activate(Ref<PlayableElement> target);
    void Deactivate();

    /// Zigzags towards `to` in ever smaller steps.
    std::vector<Vec2> GeneratePathPoints(Vec2 from, Vec2 to) const;

    int PointsAmount = 5;
    /// The share of the arc between two points of its line.
    float Resolution = 0.1f;
    float SideOffset = 1;
    /// Without a target it strikes the way it was launched.
    bool HitIfNoTarget = true;
    std::vector<Vec2> LinePath;

private:
    void SetLineRendererPoints(Vec2 from, Vec2 to) override;

    /// Where the arc ends, if it struck at all.
    std::optional<Vec2> HitUnit(Ref<PlayableElement> target);

    Vec2 _initialDirection{0, 1};
};

}  // namespace Korvane
