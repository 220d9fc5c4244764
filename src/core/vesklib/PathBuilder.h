#pragma once

#include "core/vesklib/Path.h"
#include "core/vesklib/Ranges.h"

namespace Korvane::VeskLib {

/// Lays random routes from the top of an area to its bottom, each within a narrower strip of it.
class PathBuilder {
public:
    /// `spaceRangeForRoute` is the share of the area's width that a strip may take.
    PathBuilder(const VeskLib::Area& area, RelativeRange spaceRangeForRoute)
        : Area(area), SpaceRange(spaceRangeForRoute) {}
    virtual ~PathBuilder() = default;

    /// A route of `numPoints` + 4 points; the first and the last are doubled, as a spline's ends need.
    Path BuildPath(int numPoints);
    VeskLib::Area RollAreaRange() const;

protected:
    /// The point of the present step, after which the next step is the present one.
    virtual Vec2 PickPoint();
    void MakeStep();
    /// The point's offsets from the centre of the strip.
    virtual float LerpX() = 0;
    virtual float LerpY();

    VeskLib::Area Area;
    RelativeRange SpaceRange;
    /// The present step spans Pos to NextPos, on the way from 0 at the top to 1 at the bottom.
    float Step = 0;
    float Pos = 0;
    float NextPos = 0;
    VeskLib::Area RolledArea;
};

/// Zigzags anywhere across the strip.
class LinearPathBuilder final : public PathBuilder {
public:
    using PathBuilder::PathBuilder;

private:
    float LerpX() override;
};

/// Starts in the middle of the strip and swings out, favouring its edges.
class SinPathBuilder final : public PathBuilder {
public:
    using PathBuilder::PathBuilder;

    static constexpr float AmplitudeScale = 100;

private:
    float LerpX() override;
};

}  // namespace Korvane::VeskLib
