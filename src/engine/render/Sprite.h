#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

struct BakedSprite;

/// A picture baked from content/Sprites/<path>.svg: `Assets::Load<Sprite>("Effects/Glow")`.
/// Its measures come from the index, without a look at its pixels.
class Sprite : public Texture {
public:
    /// Pixels of the 1080 x 1920 layout to one unit of the world.
    static constexpr float PixelsPerUnit = 50;

    static bool Exists(std::string_view path);
    static std::vector<std::string> List(std::string_view folder);

    Sprite();
    ~Sprite() override;

    /// In layout pixels, whatever resolution it was baked at.
    Vec2 PixelSize() const { return _pixelSize; }
    /// In units.
    Vec2 Size() const { return _pixelSize / PixelsPerUnit; }
    /// In fractions from the bottom left.
    Vec2 Pivot() const { return _pivot; }
    /// In units from the pivot.
    Rect Bounds() const { return {-_pivot * Size(), (1.f - _pivot) * Size()}; }
    /// The nine-slice border in layout pixels: left, bottom, right, top.
    Vec4 Border() const { return _border; }
    /// A simple counter-clockwise polygon for each solid island, in units from the pivot.
    const std::vector<std::vector<Vec2>>& Outline() const { return _outline; }

    Image ReadPixels() const override;
    TexturePage& Upload() const override;

private:
    void Load() override;
    std::vector<std::uint8_t> ReadTile() const;

    std::unique_ptr<const BakedSprite> _baked;
    Vec2 _pixelSize{}, _pivot{};
    Vec4 _border{};
    std::vector<std::vector<Vec2>> _outline;
};

}  // namespace Engine
