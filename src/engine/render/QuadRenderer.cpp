/*
 * Draws one tinted rectangle in the object's own space; LocalBrush carries the matrix that places
 * it in the world.
 */
#include "engine/render/QuadRenderer.h"

namespace Engine {

void QuadRenderer::Describe(Fields<QuadRenderer>& fields) {
    fields.Include<Renderer>();
    fields.Add("Texture", &QuadRenderer::Picture);
    fields.Add("Size", &QuadRenderer::Size);
    fields.Add("Pivot", &QuadRenderer::Pivot);
    fields.Add("TileSize", &QuadRenderer::TileSize);
}

void QuadRenderer::Draw(Painter& painter) {
    // A Size.x of 6 with a TileSize.x of 2 gives 3 repeats; zero or less gives 1, which also
    // avoids the division.
    const Vec2 repeats(TileSize.x > 0 ? Size.x / TileSize.x : 1, TileSize.y > 0 ? Size.y / TileSize.y : 1);
    painter.Begin(LocalBrush(MainPicture()));
    painter.Rectangle(Area(), DrawColor(), {Vec2(0), repeats});
}

}  // namespace Engine
