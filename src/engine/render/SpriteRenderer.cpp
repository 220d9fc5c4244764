/*
 * Places a sprite around its object's origin by the pivot and hands it to the Painter as a plain
 * rectangle, a tiled one or nine slices. Bounds and Draw both start from Area, which leaves
 * flipping out; each applies Mirror itself, so the two must be changed together.
 */
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Include<Renderer>();
    fields.Add("Sprite", &SpriteRenderer::Sprite);
    fields.Add("FlipX", &SpriteRenderer::FlipX);
    fields.Add("FlipY", &SpriteRenderer::FlipY);
    fields.Add("Size", &SpriteRenderer::Size);
    fields.Add("Tiled", &SpriteRenderer::Tiled);
    fields.Add("Flash", &SpriteRenderer::Flash);
}

Rect SpriteRenderer::Area() const {
    const Engine::Sprite* sprite = Sprite.Get();
    if (!sprite) return {};
    const Vec2 size = Size == Vec2(0) ? sprite->Size() : Size;
    return {-sprite->Pivot() * size, (1.f - sprite->Pivot()) * size};
}

Rect SpriteRenderer::Bounds() const {
    const Rect area = Area();
    // Flipping mirrors the area about the pivot: one from -1 to 3 has its centre at 1, which moves
    // to -1, so it then spans -3 to 1.
    return ToWorld(Rect::Around(area.Center() * Mirror(), glm::abs(area.Size())));
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!Sprite) return;
    Brush brush = LocalBrush(Sprite.Get());
    brush.Matrix.X *= Mirror().x;
    brush.Matrix.Y *= Mirror().y;
    brush.Flash = Flash;
    painter.Begin(brush);
    const Rect area = Area();
    if (Tiled) {
        // Over an area of 4 x 2 units, a 2 x 2 sprite gets uv up to (2, 1), so it shows twice
        // across.
        painter.Rectangle(area, DrawColor(), {Vec2(0), area.Size() / Sprite->Size()});
    } else if (Size != Vec2(0)) {
        painter.Sliced(*Sprite, area, DrawColor(), 1 / Engine::Sprite::PixelsPerUnit);
    } else {
        painter.Rectangle(area, DrawColor());
    }
}

}  // namespace Engine
