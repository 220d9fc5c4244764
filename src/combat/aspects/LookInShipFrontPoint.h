#pragma once

#include "combat/aspects/LookAt.h"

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
    Vec2 _targetPoint{0, 0};
    Vec2 _initialDirection{0, 1};
};

namespace Korvane {}  // namespace Korvane
