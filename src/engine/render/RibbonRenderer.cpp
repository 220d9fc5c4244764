/*
 * Turns a path of world points into a strip of quads, one for each segment, whose width, colour
 * and texture coordinate follow the distance travelled. Draw first drops points that nearly
 * coincide with their neighbours, because Side normalises the step between neighbours and a step
 * of zero has no direction.
 */
#include "engine/render/RibbonRenderer.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float SamePoint = 1e-4f;
/// A sharp corner's mitre grows to at most this many widths.
constexpr float LongestMitre = 2;

/// From a point of the path to the left edge of a band two units wide.
Vec2 Side(std::span<const Vec2> path, std::size_t i) {
    // The segment's direction turned a quarter to the left: (1, 0) gives (0, 1).
    const auto normal = [&](std::size_t segment) {
        const Vec2 along = glm::normalize(path[segment + 1] - path[segment]);
        return Vec2(-along.y, along.x);
    };
    // An end point has one segment, so both normals are the same there and the band ends square.
    // The path must have at least two points.
    const Vec2 before = normal(i > 0 ? i - 1 : 0), after = normal(std::min(i, path.size() - 2));
    // Where the path doubles back the two normals cancel, leaving nothing to normalise.
    if (glm::length(before + after) < SamePoint) return before;
    const Vec2 mitre = glm::normalize(before + after);
    // At a right-angled turn the dot product is about 0.707, so the edge moves out to 1.414 and
    // the band keeps its width. The floor of 1/2 stops the length at 2.
    return mitre / std::max(glm::dot(mitre, before), 1 / LongestMitre);
}

}  // namespace

void RibbonRenderer::Describe(Fields<RibbonRenderer>& fields) {
    fields.Include<Renderer>();
    fields.Add("Texture", &RibbonRenderer::Picture);
    fields.Add("StartWidth", &RibbonRenderer::StartWidth);
    fields.Add("EndWidth", &RibbonRenderer::EndWidth);
    fields.Add("StartColor", &RibbonRenderer::StartColor);
    fields.Add("EndColor", &RibbonRenderer::EndColor);
    fields.Add("TileLength", &RibbonRenderer::TileLength);
}

Rect RibbonRenderer::Bounds() const {
    const std::vector<Vec2> path = WorldPath();
    if (path.empty()) return ToWorld({});
    Rect bounds{path[0], path[0]};
    for (const Vec2 point : path) bounds = bounds.Including(point);
    return bounds.Grown(std::max(StartWidth, EndWidth) / 2);
}

void RibbonRenderer::Draw(Painter& painter) {
    std::vector<Vec2> path = WorldPath();
    path.erase(std::unique(path.begin(), path.end(), [](Vec2 a, Vec2 b) { return glm::distance(a, b) < SamePoint; }),
               path.end());
    // With two distinct points left, the length that divides below is above zero.
    if (path.size() < 2) return;
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);

    painter.Begin(WorldBrush(MainPicture()));
    Vertex lastLeft, lastRight;
    float travelled = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) travelled += glm::distance(path[i - 1], path[i]);
        const float share = travelled / length;
        // With a TileLength of 2, a point 3 units along gets 1.5.
        const float u = TileLength > 0 ? travelled / TileLength : share;
        // On a straight stretch Side has length 1, so half the width to either hand makes the full
        // width.
        const Vec2 side = Side(path, i) * glm::mix(StartWidth, EndWidth, share) / 2.f;
        const Color tint = Lerp(StartColor, EndColor, share) * DrawColor();
        const Vertex left{path[i] + side, {u, 1}, tint}, right{path[i] - side, {u, 0}, tint};
        if (i > 0) painter.Quad(lastRight, right, left, lastLeft);
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace Engine
