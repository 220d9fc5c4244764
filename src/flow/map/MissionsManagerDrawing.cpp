/*
 * Draws the map's lines vertex by vertex over several frames and runs the cursor animations.
 * BuildActiveLines and BuildRegionLines pick the pairs or chains of open points and hand them to
 * BuildLine, which spaces vertices evenly along them with PointAlong. AnimateCursor builds one
 * endless flow for each cursor, and MoveCursor re-enters that flow at a fixed moment, so the
 * timings in the two must change together.
 */
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "flow/map/LocalRoutineRunner.h"
#include "flow/map/MissionPoint.h"
#include "flow/map/MissionsManager.h"

namespace Korvane {
namespace {

/// The point at a share of the whole length of the straight segments through `points`.
Vec2 PointAlong(const std::vector<Vec2>& points, float share) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += Length(points[i] - points[i - 1]);

    // For (0, 0), (4, 0), (4, 4) and a share of 0.75, the total is 8 and 6 is left to walk. The
    // first segment uses up 4, and the remaining 2 of 4 gives (4, 2).
    float left = total * share;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float segment = Length(points[i] - points[i - 1]);
        // The strict comparison also passes over segments of zero length, so the division never
        // has a zero below it.
        if (left < segment) return Lerp(points[i - 1], points[i], left / segment);
        left -= segment;
    }
    // Reached at a share of 1, or when rounding leaves a remainder past the last segment. The list
    // must not be empty.
    return points.back();
}

}  // namespace

void MissionsManager::BuildActiveLines() {
    for (const auto& origin : Missions) {
        if (!origin->IsAvailable() || !origin->RegionOrigin) continue;
        // Side missions of the region are counted too, though the path leaves them out. Three open
        // points at 20 per line give 60 vertices.
        const auto openInRegion = std::ranges::count_if(
            Missions, [&](const auto& point) { return point->IsAvailable() && point->RegionIdx == origin->RegionIdx; });
        std::vector<Vec2> corePoints;
        origin->CollectMainPath(corePoints);
        BuildLineRoutined(corePoints, ActiveLinePrefab, static_cast<int>(openInRegion) * PointsPerLine);
    }
    for (const auto& point : Missions) {
        for (const auto& side : point->SidePoints) {
            // A branch is drawn only when both of its ends are open.
            if (!point->IsAvailable() || !side->IsAvailable()) continue;
            BuildLineRoutined({point->GetPathPosition(), side->GetPathPosition()}, ActiveLinePrefab, PointsPerLine);
        }
    }
}

void MissionsManager::BuildRegionLines() {
    for (const auto& point : Missions) {
        const auto next = point->NextPoint;
        if (!point->RegionEnd || !next || !next->IsAvailable()) continue;
        BuildLineRoutined({point->GetPathPosition(), next->GetPathPosition()}, GroupLinePrefab, PointsPerLine);
    }
}

void MissionsManager::BuildLineRoutined(std::vector<Vec2> corePoints, Ref<Template> prefab, int vertices) {
    _routineRunner->StartRoutine(BuildLine(std::move(corePoints), prefab, vertices));
}

Routine MissionsManager::BuildLine(std::vector<Vec2> corePoints, Ref<Template> prefab, int vertices) {
    // A region with a single open mission on its path yields one core point, and no line object is
    // made for it.
    if (corePoints.size() < 2) co_return;
    const auto line = Instantiate(prefab, Object())->Get<LineRenderer>();
    // The map scrolls, and its lines with it.
    line->WorldSpace = false;
    // Converted once, before the first wait, so scrolling during the build cannot bend the line.
    for (Vec2& point : corePoints) point = line->Object().InverseTransformPoint(point);

    for (int i = 0; i < vertices; ++i) {
        line->Points.push_back(PointAlong(corePoints, static_cast<float>(i) / static_cast<float>(vertices)));
        // At a speed of 3 it waits after the 3rd, 6th and 9th vertex. The lower bound of 1 avoids
        // a remainder by zero.
        if ((i + 1) % std::max(LineConstructionSpeed, 1) == 0) co_await EndOfFrame();
    }
}

Ref<Tween> MissionsManager::AnimateCursor(SceneObject& cursor) {
    Tween& flow = Tween::StartFlow(this).SetIterations(Tween::Forever, Loop::PingPong);
    for (const auto& [child, direction] : {std::pair{0, 1.f}, {1, -1.f}}) {
        Tween& turn = Tween::Start(this, CursorTweenDuration)
                          .RotateTo(cursor.Child(child), direction * CursorTweenAngle)
                          .SetEase(Ease::SineInOut);
        // With the default values the turn runs from 2 to 2.5 and the flow rests until 4.5, then
        // plays backwards.
        flow.Insert(0, Tween::StartFlow(this).AppendDelay(CursorAnimDelay).Append(turn).AppendDelay(CursorAnimDelay));
    }
    Tween& blink = Tween::Start(this, _cursorScaleDuration)
                       .ScaleTo(cursor, {0, 0})
                       .SetEase(Ease::SineInOut)
                       .SetIterations(2, Loop::PingPong);
    // Centres the blink on the turn: it starts at 2.125, reaches zero scale at 2.25, halfway
    // through the turn, and is full again at 2.375.
    return flow.Insert(_cursorScaleDuration + CursorAnimDelay, blink);
}

// It joins the animation where the blink has shrunk it to nothing, so that it grows onto the point.
void MissionsManager::MoveCursor(SceneObject& cursor, Tween& flow, Ref<MissionPoint> point) const {
    // Without a point the cursor stays where it is, shown or not.
    if (!point) return;
    cursor.SetActive(true);
    cursor.SetPosition(point->Object().Position());
    flow.Restart();
    // With the defaults this is 2 + 2 * 0.125 = 2.25, the moment of zero scale.
    flow.GoTo(CursorAnimDelay + 2 * _cursorScaleDuration);
}

void MissionsManager::SetMissionCursor(Ref<MissionPoint> point) {
    MoveCursor(*MissionCursor, *_cursorTweenFlow, point);
}

void MissionsManager::SetMissionCursorHover(Ref<MissionPoint> point) {
    MoveCursor(*MissionCursorHover, *_cursorTweenFlowHover, point);
}

}  // namespace Korvane
