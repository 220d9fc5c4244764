/*
 * Rebuilds the collider in each physics step from the trail's world path, as a row of boxes
 * converted to the collider's own space.
 */
#include "engine/effects/TrailCollider.h"

#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {

void TrailCollider::Describe(Fields<TrailCollider>& fields) {
    fields.Add("Collider", &TrailCollider::Collider);
    fields.Add("Width", &TrailCollider::Width);
}

void TrailCollider::OnPhysicsStep() {
    const std::vector<Vec2> path = Object().Get<TrailRenderer>()->WorldPath();
    const Affine toCollider = Collider->Object().Matrix().Inverse();
    // A box for each stretch, since one outline around a trail that loops would cross itself.
    std::vector<Polygon> boxes;
    Vec2 from = path.front();
    for (const Vec2 to : path) {
        // Skipped points leave the start where it is, so short steps add up: with Width 0.5 and
        // points 0.2 apart on a straight line, every third point closes a box.
        if (Distance(from, to) < Width) continue;
        const Vec2 side = Rotated(Normalized(to - from), 90) * (Width / 2);
        Polygon& box = boxes.emplace_back(Polygon{from - side, to - side, to + side, from + side});
        for (Vec2& corner : box) corner = toCollider.Point(corner);
        from = to;
    }
    Collider->SetPaths(std::move(boxes));
}

}  // namespace Engine
