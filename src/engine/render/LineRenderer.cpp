/*
 * Supplies a ribbon with its path from a list of points, moved into the world when they are kept
 * in the object's own space.
 */
#include "engine/render/LineRenderer.h"

namespace Engine {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Include<RibbonRenderer>();
    fields.Add("Points", &LineRenderer::Points);
    fields.Add("WorldSpace", &LineRenderer::WorldSpace);
}

void LineRenderer::SetPoint(std::size_t index, Vec2 point) {
    // Slots between the old end and `index` get the same point, so a gap holds no stray zeros.
    if (index >= Points.size()) Points.resize(index + 1, point);
    Points[index] = point;
}

std::vector<Vec2> LineRenderer::WorldPath() const {
    std::vector<Vec2> path = Points;
    if (WorldSpace) return path;
    const Affine matrix = Object().DrawMatrix();
    for (Vec2& point : path) point = matrix.Point(point);
    return path;
}

}  // namespace Engine
