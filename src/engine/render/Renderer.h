#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Anything that a camera draws, while it is enabled. Renderers are drawn by sorting layer, then order, then render
/// queue. Those equal in all three go by atlas page, and on one page in the order they were enabled.
///
/// A subclass that overrides OnEnable or OnDisable calls the one here.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    Engine::SortingLayer SortingLayer;
    int SortingOrder = 0;
    Color Tint{};  ///< Authored as "Color".
    bool Additive = false;
    /// A second opacity, not authored, for fading a whole effect without disturbing the colours of its parts.
    float Fade = 1;

    /// What it draws with; null for a plain picture.
    const Material* CurrentMaterial() const { return _ownMaterial ? _ownMaterial.get() : _material.Get(); }
    /// Drops the renderer's own copy, if it had one.
    void SetMaterial(Ref<Material> material);
    /// A copy of the material (or a plain one) that only this renderer uses, made on the first call.
    Material& OwnMaterial();

    /// The box in the world that holds all it draws.
    virtual Rect Bounds() const = 0;
    /// Whether it is enabled and its bounds reach into the view of a camera that draws its layer.
    bool IsVisible() const;

    /// Runs only in frames that are drawn, so it must change nothing that the game can see.
    virtual void Draw(Painter& painter) = 0;
    /// The picture that it mostly draws, if it knows: a hint for batching.
    virtual const Texture* MainPicture() const { return nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// A brush with the material and blending, for vertices in the world.
    Brush WorldBrush(const Texture* picture) const;
    /// The same, for vertices in the object's own space.
    Brush LocalBrush(const Texture* picture) const;
    const Texture* MaterialPictureOr(const Ref<Texture>& fallback) const;
    /// The tint, faded.
    Color DrawColor() const { return Tint.WithAlpha(Tint.a * Fade); }
    /// The box in the world around one in the object's own space.
    Rect ToWorld(const Rect& local) const { return Object().Matrix().Bounds(local); }

private:
    friend class RendererList;

    Ref<Material> _material;
    std::unique_ptr<Material> _ownMaterial;
    std::size_t _listIndex = 0;
    bool _reportedVisible = false;
};

}  // namespace Engine
