/*
 * Lays a route by rolling a strip and then picking points down it one by one. Pos and NextPos
 * carry the progress from pick to pick, and a subclass supplies the sideways offset through LerpX.
 */
#include "core/vesklib/PathBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Korvane::VeskLib {

Path PathBuilder::BuildPath(int numPoints) {
    if (numPoints < 1) throw std::invalid_argument("A path needs at least one point");
    RolledArea = RollAreaRange();
    Pos = NextPos = 0;
    Step = 1.f / numPoints;

    // For 2 points there are 6 slots. Slot 1 is at the very top, as Pos and NextPos are both 0;
    // slots 2 and 3 fall in the upper and lower halves, and slot 4 at the bottom. Slots 0 and 5
    // then become copies of their neighbours.
    std::vector<Vec2> points(numPoints + 4);
    std::generate(points.begin() + 1, points.end(), [this] { return PickPoint(); });
    points.front() = points[1];
    points.back() = points[points.size() - 2];
    return {std::move(points), RolledArea};
}

Area PathBuilder::RollAreaRange() const {
    const float share = SpaceRange.Roll();
    // The integer range excludes its upper end, so this rolls -1 or 0, one for each side.
    const float side = Random::Range(-1, 1) < 0 ? -1.f : 1.f;
    VeskLib::Area strip = Area;
    strip.Bounds.x *= share;
    strip.Center.x = side * (1 - share) * strip.Bounds.x;
    return strip;
}

Vec2 PathBuilder::PickPoint() {
    const Vec2 offset{LerpX(), LerpY()};
    MakeStep();
    return RolledArea.Center + offset;
}

void PathBuilder::MakeStep() {
    Pos = NextPos;
    NextPos += Step;
}

float PathBuilder::LerpY() {
    // Maps progress to height: with a top of 10, 0 gives 10, 0.25 gives 5 and 1 gives -10. The
    // clamp keeps the picks past 1 at the bottom.
    const auto heightAt = [top = RolledArea.Bounds.y](float pos) { return top - 2 * top * std::clamp(pos, 0.f, 1.f); };
    return Random::Range(heightAt(NextPos), heightAt(Pos));
}

float LinearPathBuilder::LerpX() { return Random::Range(-RolledArea.Bounds.x, RolledArea.Bounds.x); }

// Pos is still 0 for the first two picks, so both lie in the middle.
float SinPathBuilder::LerpX() { return std::sin(Pos * AmplitudeScale * Random::Range(0.f, 1.f)) * RolledArea.Bounds.x; }

}  // namespace Korvane::VeskLib
