#pragma once

#include <string>

#include "engine/widgets/Widget.h"

namespace Engine {

class Material;
class Sprite;
class SpriteAtlas;

/// How a sprite meets a rectangle of another shape.
enum class Scaling {
    Stretch,        ///< A sprite with a border is sliced.
    Fit,            ///< All of it shows, undistorted.
    Cover,          ///< It fills the rectangle, undistorted and cropped.
    BasedOnWidth,   ///< The widget's height follows its width.
    BasedOnHeight,  ///< The widget's width follows its height.
};

/// The way in which a partly filled picture grows. Clockwise begins at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise };

/// A sprite in the interface. Without a size it takes the sprite's own; without a sprite it draws nothing.
class Picture : public Widget {
public:
    static void Describe(Fields<Picture>& fields);

    Engine::Scaling Scaling = Engine::Scaling::Stretch;
    /// How far the sprite reaches beyond the rectangle, for the glow around a frame.
    float Outset = 0;
    bool FlipX = false, FlipY = false;
    bool Additive = false;
    FillDirection Fill = FillDirection::Right;
    float FillAmount = 1;
    /// Multiplies the tint from top to bottom while `UseGradient` is set.
    bool UseGradient = false;
    Color GradientTop, GradientBottom;
    /// Where `SetSpriteName` looks.
    Ref<SpriteAtlas> Atlas;

    /// Shown instead of the sprite while a control's state asks for it.
    Ref<Sprite> StateSprite;
    /// Below 1 darkens the picture, above 1 whitens it.
    float StateBrightness = 1;

    Ref<Sprite> CurrentSprite() const;
    void SetSprite(Ref<Sprite> sprite);
    /// The name last set, or else the sprite's own.
    std::string SpriteName() const;
    /// Takes the sprite of that name from the atlas. Without an atlas the name is a whole path, or a name in the
    /// present sprite's folder. A sprite that is missing logs an error.
    void SetSpriteName(const std::string& name);

    Vec2 Size() const override;
    Vec2 NaturalSize() const;
    void UseNaturalSize() { _size = NaturalSize(); }

    void Draw(Canvas& canvas) const override;

private:
    Ref<Sprite> _sprite;
    std::string _spriteName;
    Ref<Material> _material;
};

}  // namespace Engine
