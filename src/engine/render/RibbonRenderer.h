#pragma once

#include <span>

#include "engine/render/Renderer.h"

namespace Engine {

/// What lines and trails share: a band along a path, with the texture's x running from its start to its end.
class RibbonRenderer : public Renderer {
public:
    static void Describe(Fields<RibbonRenderer>& fields);

    /// Authored as "Texture". The material's picture, where it has one, is drawn instead; with neither, plain colour.
    Ref<Texture> Picture;
    /// In units of the world, whatever the object's scale.
    float StartWidth = 0.2f, EndWidth = 0.2f;
    Color StartColor, EndColor;
    /// The units that one repeat of the texture covers; zero stretches it over the whole length.
    float TileLength = 0;

    Rect Bounds() const override;
    void Draw(Painter& painter) override;
    const Texture* MainPicture() const override { return MaterialPictureOr(Picture); }

protected:
    /// The path in the world, start first.
    virtual std::vector<Vec2> WorldPath() const = 0;
};

}  // namespace Engine
