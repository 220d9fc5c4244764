#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/render/gpu/BatchList.h"

namespace Engine {

class Material;
class Sprite;

struct Vertex {
    Vec2 Position{};
    Vec2 Uv{};  ///< (0, 0) is the picture's bottom left, (1, 1) its top right. Beyond that it repeats.
    Color Tint{};
};

/// How the triangles that follow are drawn.
struct Brush {
    const Texture* Picture = nullptr;  ///< Without one, the material's picture, or else plain white.
    const Material* Finish = nullptr;  ///< Adds its colour, texture offset and scale, blending and shader.
    Affine Matrix{};                   ///< From the vertices' space to the world.
    std::optional<Rect> Clip{};        ///< In the world. Clipping costs no draw call.
    bool Additive = false;
    float Flash = 0;  ///< 1 turns the picture white, before the tint.
};

/// What a Renderer draws with. Later triangles cover earlier ones; either winding shows.
class Painter {
public:
    /// `pixelsPerUnit` is how many pixels of the screen one unit of the world takes.
    Painter(BatchList& batches, float pixelsPerUnit);
    /// A copy would flush the same triangles a second time.
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    /// Call before drawing, and again whenever the brush changes; that is cheap.
    void Begin(const Brush& brush);

    /// Three vertices to a triangle.
    void Triangles(std::span<const Vertex> vertices);
    /// Corners in order around the quad.
    void Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void Rectangle(const Rect& area, Color tint, const Rect& uv = {{0, 0}, {1, 1}});
    /// Stretches the middle of `sprite`, which is the brush's picture, and keeps its border at `unitsPerPixel`.
    void Sliced(const Sprite& sprite, const Rect& area, Color tint, float unitsPerPixel);

    /// For drawing text at the size at which it is shown.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

private:
    /// A vertex in the world, with the material applied and its colour premultiplied.
    struct Corner {
        Vec2 Position;
        Vec2 Uv;
        Vec4 Tint;
    };
    class Polygon;

    Corner Prepare(const Vertex& vertex) const;
    void AddConvex(std::span<const Corner> corners);
    void AddTiled(const Polygon& polygon, const Rect& uvRange);
    void Emit(std::span<const Corner> corners, Vec2 uvOrigin);
    void Flush();

    BatchList& _batches;
    float _pixelsPerUnit;
    Brush _brush;
    BatchKey _key;
    Vec4 _region{};
    Vec2 _uvScale{1}, _uvOffset{0};
    Color _tint{};
    Vec4 _floats{};
    std::vector<GpuVertex> _vertices;
};

}  // namespace Engine
