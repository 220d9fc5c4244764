#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A rectangle covered with a texture, which its material can scroll and repeat: a sky, a beam, a movie screen.
class QuadRenderer : public Renderer {
public:
    static void Describe(Fields<QuadRenderer>& fields);

    /// Authored as "Texture". The material's picture, where it has one, is drawn instead; with neither, plain colour.
    Ref<Texture> Picture;
    Vec2 Size{1, 1};
    Vec2 Pivot{0.5f, 0.5f};
    /// The units that one repeat of the texture covers; zero stretches it over the quad.
    Vec2 TileSize{0, 0};

    Rect Bounds() const override { return ToWorld(Area()); }
    void Draw(Painter& painter) override;
    const Texture* MainPicture() const override { return MaterialPictureOr(Picture); }

private:
    Rect Area() const { return {-Pivot * Size, (1.f - Pivot) * Size}; }
};

}  // namespace Engine
