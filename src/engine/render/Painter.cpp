/*
 * Turns the shapes that renderers draw into textured triangles, gathered into batches. Begin
 * merges the brush with its material into the state that later shapes use. Each shape then passes
 * through Prepare and AddConvex, is cut up if it leaves the clip rectangle or repeats a picture,
 * and ends in Emit, which appends triangles. Flush hands them on at the next Begin or on
 * destruction, so the batch key has to hold for everything gathered in between.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

/// Keeps a runaway texture scale from producing triangles without end.
constexpr float MostTiles = 4096;
// Rounding can push a uv slightly past the edge. Without the slack, a value such as 1.00005 would
// send a plain picture through the tiling path.
constexpr float UvSlack = 1e-4f;

bool Within(const Rect& inner, const Rect& outer) { return outer.Contains(inner.Min) && outer.Contains(inner.Max); }

template <class Corner>
Rect RangeOf(std::span<const Corner> corners, Vec2 Corner::*member) {
    Rect range{corners[0].*member, corners[0].*member};
    for (const Corner& corner : corners) range = range.Including(corner.*member);
    return range;
}

}  // namespace

/// A triangle while it is cut down to a clip rectangle, or to one repeat of its picture.
class Painter::Polygon {
public:
    Polygon() = default;
    Polygon(const Corner& a, const Corner& b, const Corner& c) : _corners{a, b, c}, _count(3) {}

    std::span<const Corner> Corners() const { return std::span(_corners).first(_count); }

    /// The part whose position, or uv, lies in the box.
    Polygon Inside(const Rect& box, Vec2 Corner::*member) const {
        return Cut(member, 0, box.Min.x, 1)
            .Cut(member, 0, box.Max.x, -1)
            .Cut(member, 1, box.Min.y, 1)
            .Cut(member, 1, box.Max.y, -1);
    }

private:
    // Keeps the part on one side of a line: above `limit` when `side` is 1, below it when -1. An
    // edge from x = 0 to x = 4 cut at 3 with side -1 gives a = 3 and b = -1, so t = 0.75 and the
    // new corner lies at x = 3.
    Polygon Cut(Vec2 Corner::*member, int axis, float limit, float side) const {
        Polygon kept;
        for (std::size_t i = 0; i < _count; ++i) {
            const Corner &from = _corners[i], &to = _corners[(i + 1) % _count];
            const float a = ((from.*member)[axis] - limit) * side, b = ((to.*member)[axis] - limit) * side;
            if (a >= 0) kept.Add(from);
            // Only a true crossing goes on, so a - b is never 0 below. A corner exactly on the
            // line gives 0 and has been kept as it is.
            if (a * b >= 0) continue;
            const float t = a / (a - b);
            kept.Add({glm::mix(from.Position, to.Position, t), glm::mix(from.Uv, to.Uv, t),
                      glm::mix(from.Tint, to.Tint, t)});
        }
        return kept;
    }

    void Add(const Corner& corner) {
        if (_count < _corners.size()) _corners[_count++] = corner;
    }

    // A cut adds at most one corner to a convex shape. A triangle cut by four sides of the clip
    // and four of a tile has at most 3 + 8 = 11.
    std::array<Corner, 12> _corners{};
    std::size_t _count = 0;
};

Painter::Painter(BatchList& batches, float pixelsPerUnit) : _batches(batches), _pixelsPerUnit(pixelsPerUnit) {}

Painter::~Painter() { Flush(); }

void Painter::Begin(const Brush& brush) {
    // The triangles gathered so far belong to the old key, so they must leave before it changes.
    Flush();
    _brush = brush;
    _tint = {1, 1, 1, 1};
    _uvScale = Vec2(1);
    _uvOffset = Vec2(0);
    _floats = Vec4(0);
    const Material* finish = brush.Finish;
    if (finish) {
        if (!brush.Picture) _brush.Picture = finish->Picture.Get();
        _brush.Additive |= finish->Additive;
        _brush.Flash = std::max(brush.Flash, finish->Flash);
        _tint = finish->Tint;
        _uvScale = finish->TextureScale;
        // Whole repeats look alike, so an offset that has scrolled to 7.25 becomes 0.25 and the
        // uvs stay small.
        _uvOffset = glm::fract(finish->TextureOffset);
        _floats = finish->ShaderFloats();
    }
    if (!_brush.Picture) _brush.Picture = &Texture::White();
    const Texture& picture = *_brush.Picture;
    _region = picture.Region();
    _key = {.Page = &picture.Upload()};
    if (finish && finish->Program) {
        _key.Program = finish->Program.Get();
        // The picture enters the key only beside a shader; otherwise pictures on one page share
        // the same key.
        _key.Picture = &picture;
    }
    // Only a backdrop is worth a batch of its own for this.
    _key.Opaque = picture.IsOpaque() && picture.Repeats() && !_key.Program;
}

void Painter::Triangles(std::span<const Vertex> vertices) {
    // One or two vertices left over at the end are ignored.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        AddConvex(std::array{Prepare(vertices[0]), Prepare(vertices[1]), Prepare(vertices[2])});
    }
}

void Painter::Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddConvex(std::array{Prepare(a), Prepare(b), Prepare(c), Prepare(d)});
}

void Painter::Rectangle(const Rect& area, Color tint, const Rect& uv) {
    Quad({area.Min, uv.Min, tint}, {{area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}, tint}, {area.Max, uv.Max, tint},
         {{area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}, tint});
}

void Painter::Sliced(const Sprite& sprite, const Rect& area, Color tint, float unitsPerPixel) {
    const Vec4 border = sprite.Border();
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    // Where the area is too small for both borders, they shrink to meet.
    const Vec2 scale = glm::min(Vec2(unitsPerPixel), area.Size() / glm::max(low + high, Vec2(1)));
    // With borders of 10 pixels on both sides, 0.1 units per pixel and an area 1 wide, the scale
    // is min(0.1, 1 / 20) = 0.05: each border takes 0.5 and the middle vanishes. The maximum with
    // 1 avoids dividing by zero without borders.
    const Vec2 edges[] = {area.Min, area.Min + low * scale, area.Max - high * scale, area.Max};
    const Vec2 uvs[] = {Vec2(0), low / sprite.PixelSize(), 1.f - high / sprite.PixelSize(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (edges[x + 1].x <= edges[x].x || edges[y + 1].y <= edges[y].y) continue;
            Rectangle({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, tint,
                      {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

Painter::Corner Painter::Prepare(const Vertex& vertex) const {
    // The colour is premultiplied here, and everything after relies on it. An additive corner gets
    // alpha 0, which under premultiplied blending adds its colour without dimming what lies
    // behind.
    const Color tint = vertex.Tint * _tint;
    const float alpha = Clamp01(tint.a);
    return {_brush.Matrix.Point(vertex.Position),
            vertex.Uv * _uvScale + _uvOffset,
            {tint.r * alpha, tint.g * alpha, tint.b * alpha, _brush.Additive ? 0 : alpha}};
}

void Painter::AddConvex(std::span<const Corner> corners) {
    if (!_key.Page) Begin({});
    // Looks at all four channels, because an additive corner has alpha 0 and still shows.
    if (std::ranges::all_of(corners, [](const Corner& corner) { return corner.Tint == Vec4(0); })) return;
    const Rect uvRange = RangeOf(corners, &Corner::Uv);
    const bool clipped = _brush.Clip && !Within(RangeOf(corners, &Corner::Position), *_brush.Clip);
    const bool tiled = !_brush.Picture->Repeats() && !Within(uvRange, {Vec2(-UvSlack), Vec2(1 + UvSlack)});
    if (!clipped && !tiled) return Emit(corners, Vec2(0));
    // A Polygon starts as a triangle, so the shape is cut as a fan around its first corner.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        Polygon polygon(corners[0], corners[i - 1], corners[i]);
        if (clipped) polygon = polygon.Inside(*_brush.Clip, &Corner::Position);
        if (tiled) {
            AddTiled(polygon, uvRange);
        } else {
            Emit(polygon.Corners(), Vec2(0));
        }
    }
}

/// The GPU cannot repeat a picture that shares its page, so each repeat becomes a polygon of its own.
void Painter::AddTiled(const Polygon& polygon, const Rect& uvRange) {
    // A uv range from -0.25 to 1.5 starts at -1 and spans 3 repeats, with origins -1, 0 and 1. The
    // range covers the whole shape, so a triangle may miss some repeats; those come out empty.
    const Vec2 first = glm::floor(uvRange.Min);
    const Vec2 count = glm::max(glm::ceil(uvRange.Max) - first, Vec2(1));
    // Written as a negation so that a NaN count is turned away too.
    if (!(count.x * count.y <= MostTiles)) return;
    for (int y = 0; y < static_cast<int>(count.y); ++y) {
        for (int x = 0; x < static_cast<int>(count.x); ++x) {
            const Vec2 origin = first + Vec2(x, y);
            Emit(polygon.Inside({origin, origin + 1.f}, &Corner::Uv).Corners(), origin);
        }
    }
}

// Takes a convex outline and emits it as a fan: corners 0, 1, 2, 3 become triangles 0-1-2 and
// 0-2-3. Fewer than three corners add no triangle. Subtracting `uvOrigin` brings a repeat back to
// 0 to 1 before it is mapped into the picture's region of its page.
void Painter::Emit(std::span<const Corner> corners, Vec2 uvOrigin) {
    GpuVertex first{}, previous{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& corner = corners[i];
        const Vec2 uv = corner.Uv - uvOrigin;
        const GpuVertex vertex{corner.Position,
                               {_region.x + uv.x * _region.z, _region.y + uv.y * _region.w},
                               PackTint(corner.Tint),
                               _brush.Flash,
                               _floats};
        // One corner that is not fully opaque settles it for the whole batch until the next Begin.
        _key.Opaque &= vertex.Tint[3] == 255;
        if (i == 0) first = vertex;
        if (i >= 2) _vertices.insert(_vertices.end(), {first, previous, vertex});
        previous = vertex;
    }
}

void Painter::Flush() {
    _batches.Add(_key, _vertices);
    _vertices.clear();
}

}  // namespace Engine
