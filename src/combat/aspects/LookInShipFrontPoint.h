#pragma once

#include "combat/aspects/LookAt.h"

namespace Korvane {

/// Aims at a point ahead of the ship, then sweeps on up the screen.
class LookInShipFrontPoint : public LookAt {
public:
    static void Describe(Fields<LookInShipFrontPoint>& fields);

    float Offset = 1;
    bool UseSideOffset = false;
    float SideOffsetScale = 1;
    float DelaybeforeLookForward = 1;
    float LookForwardRotateSpeed = 100;

    void PickPoint();
    Routine LookForward();

protected:
    void OnStart() override;
    std::optional<Vec2> GetTargetPosition() override { return _targetPoint; }

private:
    std::optional<Vec2> _targetPoint;
    Vec2 _initialDirection{0, 1};
};

}  // namespace Korvane
