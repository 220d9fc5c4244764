/*
 * Turns the alpha of a picture into polygons. `TraceOutline` lays a coarse `Mask` over the pixels,
 * `FindLoops` links the borders of its solid cells into closed loops, and `TraceIslands` drops
 * holes and specks by their signed area and thins out the corners of the rest. If no island is
 * left, a fainter threshold is tried, and then the frame of the picture is used.
 */
#include "OutlineTracer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Bake {

namespace {

using Point = Engine::BakedSprite::Point;

constexpr int CellsAcross = 56;
constexpr float ToleranceInCells = 0.9f;
constexpr float SpeckShare = 0.03f;
constexpr std::uint8_t SolidAlpha = 190;
constexpr std::uint8_t FaintAlpha = 60;

/// The picture as coarse cells, each solid or empty, with y up.
class Mask {
public:
    // Cells are square: a 560 x 300 picture gets cells of 10 pixels, in 56 columns and 30 rows.
    // Columns and rows round up, so that a part cell at the right or top is counted too.
    Mask(std::span<const std::uint8_t> rgba, int width, int height, std::uint8_t threshold)
        : Cell(std::max(1, std::max(width, height) / CellsAcross)),
          Columns((width + Cell - 1) / Cell),
          Rows((height + Cell - 1) / Cell),
          _solidPixels(static_cast<std::size_t>(Columns) * Rows) {
        for (int y = 0; y < height; ++y) {
            // Rows are stored top first, so y = 0 reads the last one.
            const auto row = rgba.subspan(std::size_t{4} * (height - 1 - y) * width);
            for (int x = 0; x < width; ++x) _solidPixels[y / Cell * Columns + x / Cell] += row[x * 4 + 3] >= threshold;
        }
    }

    // A cell of 10 pixels is solid from 50 of its 100 pixels on. Places outside the grid are
    // empty, which closes the loops at the border.
    bool Solid(int x, int y) const {
        return x >= 0 && y >= 0 && x < Columns && y < Rows && _solidPixels[y * Columns + x] * 2 >= Cell * Cell;
    }

    // The order matters: members are initialised as declared, and each of these, like
    // `_solidPixels` below, is worked out from those before it.
    const int Cell, Columns, Rows;

private:
    std::vector<int> _solidPixels;
};

/// Marching squares. Points are the middles of cell sides, so no two loops touch and none touches itself.
std::vector<Path> FindLoops(const Mask& mask) {
    using HalfCells = std::array<int, 2>;
    std::map<HalfCells, HalfCells> next;
    for (int y = 0; y <= mask.Rows; ++y) {
        for (int x = 0; x <= mask.Columns; ++x) {
            // The four cells around a grid corner, counter-clockwise; side i lies between cells i and i + 1.
            const bool solid[] = {mask.Solid(x - 1, y - 1), mask.Solid(x, y - 1), mask.Solid(x, y),
                                  mask.Solid(x - 1, y)};
            // Counted in half cells to stay whole numbers, so that neighbouring corners name a
            // shared side by exactly the same key.
            const HalfCells sides[] = {{2 * x, 2 * y - 1}, {2 * x + 1, 2 * y}, {2 * x, 2 * y + 1}, {2 * x - 1, 2 * y}};
            // Each link enters at a side from solid to empty and leaves at the next side from
            // empty to solid, keeping the solid on its left. Islands thus run counter-clockwise
            // and holes clockwise. With only cells 0 and 2 solid, the links are 0 to 1 and 2 to 3,
            // so cells that touch at a corner belong to one island.
            for (int from = 0; from < 4; ++from) {
                if (!solid[from] || solid[(from + 1) % 4]) continue;
                int to = (from + 1) % 4;
                while (!solid[(to + 1) % 4]) to = (to + 1) % 4;
                next[sides[from]] = sides[to];
            }
        }
    }
    std::vector<Path> loops;
    const float halfCell = static_cast<float>(mask.Cell) / 2;
    while (!next.empty()) {
        Path& loop = loops.emplace_back();
        // Each point is taken out as it is visited, so the loop ends when its start is looked up
        // again and is gone.
        for (auto step = next.extract(next.begin()); step; step = next.extract(step.mapped())) {
            loop.push_back(
                {static_cast<float>(step.key()[0]) * halfCell, static_cast<float>(step.key()[1]) * halfCell});
        }
    }
    return loops;
}

float Cross(Point origin, Point a, Point b) {
    return (a[0] - origin[0]) * (b[1] - origin[1]) - (a[1] - origin[1]) * (b[0] - origin[0]);
}

// Sums a fan of triangles from the first point. Counter-clockwise loops come out positive, holes
// negative.
float SignedArea(const Path& path) {
    float twice = 0;
    for (std::size_t i = 2; i < path.size(); ++i) twice += Cross(path[0], path[i - 1], path[i]);
    return twice / 2;
}

float DistanceToSegment(Point p, Point a, Point b) {
    const float dx = b[0] - a[0], dy = b[1] - a[1];
    // The lower bound avoids a division by zero when `a` and `b` are the same point; the result is
    // then the distance to that point.
    const float along = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / std::max(dx * dx + dy * dy, 1e-6f);
    const float t = std::clamp(along, 0.f, 1.f);
    return std::hypot(a[0] + dx * t - p[0], a[1] + dy * t - p[1]);
}

/// Douglas-Peucker: appends the corners that matter from `first` up to, but without, `last`.
void Simplify(const Path& loop, std::size_t first, std::size_t last, float tolerance, Path& out) {
    std::size_t farthest = first;
    float largest = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        // For the whole loop, `last` wraps round to point 0, so the first split falls at the point
        // farthest from the start.
        const float distance = DistanceToSegment(loop[i], loop[first], loop[last % loop.size()]);
        if (distance > largest) {
            largest = distance;
            farthest = i;
        }
    }
    if (farthest == first) {
        out.push_back(loop[first]);
        return;
    }
    Simplify(loop, first, farthest, tolerance, out);
    Simplify(loop, farthest, last, tolerance, out);
}

bool IsSimplePolygon(const Path& path) {
    const std::size_t count = path.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Neighbouring edges share a corner and are skipped; for edge 0 that includes the last
        // edge.
        for (std::size_t j = i + 2; j < count - (i == 0); ++j) {
            const Point a = path[i], b = path[i + 1], c = path[j], d = path[(j + 1) % count];
            if (Cross(a, b, c) * Cross(a, b, d) < 0 && Cross(c, d, a) * Cross(c, d, b) < 0) return false;
        }
    }
    return SignedArea(path) > 0;
}

/// A thin spar can fold over itself when corners are dropped; such a loop keeps more of them.
Path SimplifyLoop(const Path& loop, float tolerance) {
    // With cells of 10 pixels this tries 9, 4.5, 2.25 and so on, then falls back to the untouched
    // loop.
    for (; tolerance > 0.05f; tolerance /= 2) {
        Path path;
        Simplify(loop, 0, loop.size(), tolerance, path);
        if (IsSimplePolygon(path)) return path;
    }
    return loop;
}

std::vector<Path> TraceIslands(const Mask& mask) {
    const std::vector<Path> loops = FindLoops(mask);
    float largest = 0;
    for (const Path& loop : loops) largest = std::max(largest, SignedArea(loop));
    std::vector<Path> islands;
    for (const Path& loop : loops) {
        // Holes have a negative area and drop out here as well. If the largest island covers 1000,
        // those up to 30 go.
        if (SignedArea(loop) <= largest * SpeckShare) continue;
        islands.push_back(SimplifyLoop(loop, ToleranceInCells * static_cast<float>(mask.Cell)));
    }
    return islands;
}

}  // namespace

std::vector<Path> TraceOutline(std::span<const std::uint8_t> rgba, int width, int height) {
    for (const std::uint8_t threshold : {SolidAlpha, FaintAlpha}) {
        if (auto islands = TraceIslands(Mask(rgba, width, height, threshold)); !islands.empty()) return islands;
    }
    const auto right = static_cast<float>(width), top = static_cast<float>(height);
    return {Path{{0, 0}, {right, 0}, {right, top}, {0, top}}};
}

}  // namespace Bake
