/*
 * Draws a sprite over the widget's area, whole or partly filled, tinted, mirrored or sliced. The
 * sprite comes from the atlas by name or is held directly, and CurrentSprite chooses between them
 * for both measuring and drawing. Draw first fits a Sheet to the scaling, then sets up the brush,
 * and last paints the part that the fill leaves visible.
 */
#include "engine/widgets/pictures/Picture.h"

#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/WidgetRenderer.h"
#include "engine/widgets/pictures/SpriteAtlas.h"

namespace Engine {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};

/// The part of a picture that is filled, in fractions of it.
Rect FilledPart(FillDirection direction, float amount) {
    // An amount of 0.3 to the left covers 0.7 to 1, so the picture grows from its right edge.
    // Clockwise gets the whole here, and DrawSector does the cutting.
    switch (direction) {
        case FillDirection::Right: return {{0, 0}, {amount, 1}};
        case FillDirection::Left: return {{1 - amount, 0}, {1, 1}};
        case FillDirection::Up: return {{0, 0}, {1, amount}};
        case FillDirection::Down: return {{0, 1 - amount}, {1, 1}};
        default: return Whole;
    }
}

Vec2 PointIn(const Rect& rect, Vec2 fractions) { return rect.Min + rect.Size() * fractions; }

/// A sprite laid over an area, addressed in fractions of that area.
struct Sheet {
    Rect Area;
    Rect Uv;
    Color Bottom, Top;

    // The same fractions choose the place, the texture point and the colour, so a part shows its
    // own piece of the sprite instead of a squeezed whole.
    Vertex At(Vec2 fractions) const {
        return {PointIn(Area, fractions), PointIn(Uv, fractions), Lerp(Bottom, Top, fractions.y)};
    }

    void DrawPart(Painter& painter, const Rect& part) const {
        painter.Quad(At(part.Min), At({part.Max.x, part.Min.y}), At(part.Max), At({part.Min.x, part.Max.y}));
    }

    /// A fan of eighths, so that no triangle cuts a corner.
    void DrawSector(Painter& painter, float degrees) const {
        const auto onRim = [this](float angle) {
            const Vec2 ray = Rotated({0, 1}, -angle);
            // Dividing by the longer component stretches the ray to the edge of the square: at 45
            // degrees both components are equal, and the point is the corner (1, 1).
            return At(0.5f + ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
        };
        // The last step is cut short: 108 degrees give triangles for 0 to 45, 45 to 90 and 90 to
        // 108.
        for (float angle = 0; angle < degrees; angle += 45) {
            painter.Triangles(std::array{At({0.5f, 0.5f}), onRim(angle), onRim(std::min(angle + 45, degrees))});
        }
    }
};

}  // namespace

void Picture::Describe(Fields<Picture>& fields) {
    fields.Include<Widget>();
    fields.Add("Sprite", &Picture::_sprite);
    fields.Add("Atlas", &Picture::Atlas);
    fields.Add("SpriteName", &Picture::_spriteName);
    fields.Add("Material", &Picture::_material);
    fields.Add("Scaling", &Picture::Scaling);
    fields.Add("Outset", &Picture::Outset);
    fields.Add("FlipX", &Picture::FlipX);
    fields.Add("FlipY", &Picture::FlipY);
    fields.Add("Additive", &Picture::Additive);
    fields.Add("Fill", &Picture::Fill);
    fields.Add("FillAmount", &Picture::FillAmount);
    fields.Add("UseGradient", &Picture::UseGradient);
    fields.Add("GradientTop", &Picture::GradientTop);
    fields.Add("GradientBottom", &Picture::GradientBottom);
}

Ref<Sprite> Picture::CurrentSprite() const {
    // With an atlas and a name, the atlas alone decides; a name it does not have does not fall
    // back to the sprite held here.
    return Atlas && !_spriteName.empty() ? Atlas->Find(_spriteName) : _sprite;
}

void Picture::SetSprite(Ref<Sprite> sprite) {
    _sprite = sprite;
    // A name left behind would make CurrentSprite go on preferring the atlas.
    _spriteName.clear();
}

std::string Picture::SpriteName() const { return _spriteName.empty() && _sprite ? _sprite->Name() : _spriteName; }

void Picture::SetSpriteName(const std::string& name) {
    _spriteName = name;
    if (name.empty()) {
        // An empty name clears the picture even when there is an atlas, since CurrentSprite would
        // otherwise return the old sprite.
        _sprite = nullptr;
    } else if (Atlas) {
        // Only checks the name; CurrentSprite looks it up in the atlas each time it is asked.
        if (!Atlas->Find(name)) Log::Error("{}: the atlas {} has no sprite '{}'", Path(), Atlas->Path(), name);
    } else {
        const std::string present = _sprite && name.find('/') == std::string::npos ? _sprite->Path() : "";
        // With "ui/icons/a" present, the name "b" loads "ui/icons/b". Without a slash in the path,
        // rfind gives npos, which wraps to 0 when 1 is added, so the name is used alone.
        _sprite = Assets::Load<Sprite>(present.substr(0, present.rfind('/') + 1) + name);
    }
}

Vec2 Picture::Size() const {
    const Vec2 natural = NaturalSize();
    if (_size == Vec2(0)) return natural;
    // A natural size of 100 by 50 and a width of 200 give a height of 100.
    if (Scaling == Scaling::BasedOnWidth) return {_size.x, _size.x * Share(natural.y, natural.x)};
    if (Scaling == Scaling::BasedOnHeight) return {_size.y * Share(natural.x, natural.y), _size.y};
    return _size;
}

Vec2 Picture::NaturalSize() const {
    const auto sprite = CurrentSprite();
    // The outset lies on both sides: a sprite 120 wide with an outset of 10 makes a widget 100
    // wide.
    return sprite ? sprite->PixelSize() - 2 * Outset : Vec2(0);
}

void Picture::Draw(Canvas& canvas) const {
    const auto sprite = StateSprite ? StateSprite : CurrentSprite();
    const float amount = Clamp01(FillAmount);
    Color tint = ShownTint(canvas);
    if (!sprite || amount == 0 || tint.a <= 0 || Area().IsEmpty()) return;
    // Darkens the colour but puts the alpha back, so a darkened picture does not turn transparent.
    // Brightness above 1 goes into the brush's Flash instead: 1.4 leaves the tint alone and
    // flashes by 0.4.
    tint = (tint * std::min(StateBrightness, 1.f)).WithAlpha(tint.a);

    Sheet sheet{Area().Grown(Outset), Whole, UseGradient ? tint * GradientBottom : tint,
                UseGradient ? tint * GradientTop : tint};
    // A sprite of 50 by 50 over 200 by 100 gives (4, 2). Fit takes the smaller factor and draws
    // 100 by 100 in the middle; Cover divides by the larger and shows the full width but only the
    // middle half of the height.
    const Vec2 stretch = sheet.Area.Size() / sprite->PixelSize();
    if (Scaling == Scaling::Fit) {
        sheet.Area = Rect::Around(sheet.Area.Center(), sprite->PixelSize() * std::min(stretch.x, stretch.y));
    } else if (Scaling == Scaling::Cover) {
        sheet.Uv = Rect::Around({0.5f, 0.5f}, stretch / std::max(stretch.x, stretch.y));
    }

    Brush brush = canvas.Base;
    const Vec2 mirror(FlipX ? -1 : 1, FlipY ? -1 : 1);
    // Mirrors about the middle of the drawn area, not the origin: with the centre at 100, the
    // shift is 200 and a point at 120 lands on 80.
    brush.Matrix = brush.Matrix * Affine::From(sheet.Area.Center() * (1.f - mirror), 0, mirror);
    brush.Picture = sprite.Get();
    brush.Finish = _material.Get();
    brush.Additive = Additive;
    brush.Flash = std::max(StateBrightness - 1, 0.f);
    canvas.Paint.Begin(brush);

    const Rect part = FilledPart(Fill, amount);
    if (Fill == FillDirection::Clockwise) {
        sheet.DrawSector(canvas.Paint, amount * 360);
    } else if (Scaling == Scaling::Stretch && sprite->Border() != Vec4(0)) {
        // The filled area itself is sliced, not cut out of a sliced whole. Sliced takes a single
        // colour, so a gradient is reduced to the mean of its two ends.
        const Rect filled{PointIn(sheet.Area, part.Min), PointIn(sheet.Area, part.Max)};
        canvas.Paint.Sliced(*sprite, filled, Lerp(sheet.Bottom, sheet.Top, 0.5f), 1);
    } else {
        sheet.DrawPart(canvas.Paint, part);
    }
}

}  // namespace Engine
