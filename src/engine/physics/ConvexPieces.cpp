/*
 * Cuts paths into triangles by clipping ears, and glues the triangles back into larger convex
 * pieces. `ConvexPieces` first winds a path anticlockwise, which the sign tests of `TurnAt`,
 * `IsEar` and `Absorb` rely on. `Triangles` then clips it corner by corner, and `Absorb` joins a
 * triangle to the latest piece where it can.
 */
#include "engine/physics/Shape.h"

namespace Engine {
namespace {

constexpr float Flat = 1e-7f;

// Positive for a left turn, and twice the area of the corner's triangle: (0,0), (1,0), (1,1) give
// 1.
float TurnAt(const Polygon& polygon, std::size_t i) {
    const std::size_t count = polygon.size();
    return Cross(polygon[i] - polygon[(i + count - 1) % count], polygon[(i + 1) % count] - polygon[i]);
}

bool IsConvex(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (TurnAt(polygon, i) < 0) return false;
    }
    return true;
}

Polygon Anticlockwise(Polygon polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

Polygon TriangleAt(const Polygon& polygon, std::size_t i) {
    const std::size_t count = polygon.size();
    return {polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]};
}

/// Whether the corner can be cut off without cutting through the rest.
bool IsEar(const Polygon& polygon, std::size_t i) {
    if (TurnAt(polygon, i) < -Flat) return false;
    const Polygon t = TriangleAt(polygon, i);
    // A flat corner can go at once, since no area goes with it. For the others, points equal to a
    // corner of the triangle are passed over, or repeated points would block the ear.
    return TurnAt(polygon, i) <= Flat || std::ranges::none_of(polygon, [&](Vec2 p) {
               return std::ranges::count(t, p) == 0 && Cross(t[1] - t[0], p - t[0]) >= 0 &&
                      Cross(t[2] - t[1], p - t[1]) >= 0 && Cross(t[0] - t[2], p - t[2]) >= 0;
           });
}

std::vector<Polygon> Triangles(Polygon polygon) {
    std::vector<Polygon> triangles;
    while (polygon.size() >= 3) {
        std::size_t ear = 0;
        while (ear < polygon.size() && !IsEar(polygon, ear)) ++ear;
        // A path that crosses itself may have no ear; it loses a corner and is covered as well as it can be.
        if (ear == polygon.size()) ear = 0;
        if (TurnAt(polygon, ear) > Flat) triangles.push_back(TriangleAt(polygon, ear));
        // One corner goes at each pass, ear or not, so the loop ends.
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

/// Adds `triangle` to `piece` if they share an edge and stay convex together.
bool Absorb(Polygon& piece, const Polygon& triangle) {
    if (piece.size() == MostCorners) return false;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            // Both wind anticlockwise, so a shared edge runs opposite ways in them. Piece (0,1),
            // (0,0), (1,0) and triangle (0,1), (1,0), (1,1) share the edge between (1,0) and
            // (0,1); the corner (1,1) goes in after (1,0) and completes the square.
            if (piece[i] != triangle[(j + 1) % 3] || piece[(i + 1) % piece.size()] != triangle[j]) continue;
            Polygon grown = piece;
            grown.insert(grown.begin() + static_cast<std::ptrdiff_t>(i) + 1, triangle[(j + 2) % 3]);
            if (!IsConvex(grown)) return false;
            piece = std::move(grown);
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Polygon> ConvexPieces(std::span<const Polygon> paths) {
    std::vector<Polygon> pieces;
    for (const Polygon& path : paths) {
        for (const Polygon& triangle : Triangles(Anticlockwise(path))) {
            if (pieces.empty() || !Absorb(pieces.back(), triangle)) pieces.push_back(triangle);
        }
    }
    return pieces;
}

}  // namespace Engine
