/*
 * Lists a renderer in the shared RendererList while it is enabled, settles which material it uses,
 * and builds the brushes that subclasses draw with. A shared material and an own copy may be held
 * together; brushes and pictures go through CurrentMaterial, which prefers the copy.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RendererList.h"
#include "engine/scene/State.h"

namespace Engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("SortingLayer", &Renderer::SortingLayer);
    fields.Add("SortingOrder", &Renderer::SortingOrder);
    fields.Add("Color", &Renderer::Tint);
    fields.Add("Additive", &Renderer::Additive);
    fields.Add("Material", &Renderer::_material);
}

void Renderer::SetMaterial(Ref<Material> material) {
    // Handing back the renderer's own copy changes nothing; going on would destroy the very
    // material that was passed in.
    if (material && material.Get() == _ownMaterial.get()) return;
    _material = material;
    _ownMaterial.reset();
}

Material& Renderer::OwnMaterial() {
    // The reference returned is good until SetMaterial drops the copy or the renderer is
    // destroyed.
    if (!_ownMaterial) _ownMaterial = _material ? _material->Copy() : std::make_unique<Material>();
    return *_ownMaterial;
}

bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::All(), [&](const Ref<Camera>& camera) {
               return camera->CullingMask.Contains(Object().Layer()) && camera->Sees(*this);
           });
}

void Renderer::OnEnable() { State<RendererList>().Add(*this); }

void Renderer::OnDisable() { State<RendererList>().Remove(*this); }

Brush Renderer::WorldBrush(const Texture* picture) const {
    return {.Picture = picture, .Finish = CurrentMaterial(), .Additive = Additive};
}

Brush Renderer::LocalBrush(const Texture* picture) const {
    Brush brush = WorldBrush(picture);
    brush.Matrix = Object().DrawMatrix();
    return brush;
}

const Texture* Renderer::MaterialPictureOr(const Ref<Texture>& fallback) const {
    const Material* material = CurrentMaterial();
    // A material without a picture counts the same as no material.
    return material && material->Picture ? material->Picture.Get() : fallback.Get();
}

}  // namespace Engine
