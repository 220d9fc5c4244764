#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Ref<Engine::Sprite> Sprite;
    bool FlipX = false;
    bool FlipY = false;
    /// In units; zero for the sprite's own. A sprite with a border is stretched in nine slices.
    Vec2 Size{0, 0};
    /// Repeats the sprite over `Size` instead of stretching it.
    bool Tiled = false;
    /// 1 turns it white.
    float Flash = 0;

    Rect Bounds() const override;
    void Draw(Painter& painter) override;
    const Texture* MainPicture() const override { return Sprite.Get(); }

private:
    Rect Area() const;
    Vec2 Mirror() const { return {FlipX ? -1 : 1, FlipY ? -1 : 1}; }
};

}  // namespace Engine
