/*
 * Scrolls the texture offset of the renderer's own material with time, wrapped to stay below 1 so
 * that it does not grow and lose precision.
 */
#include "engine/effects/UVTextureAnimator.h"

#include "engine/scene/Time.h"

namespace Engine {

void UVTextureAnimator::Describe(Fields<UVTextureAnimator>& fields) {
    fields.Add("Tiling", &UVTextureAnimator::Tiling);
    fields.Add("Scroll", &UVTextureAnimator::Scroll);
}

void UVTextureAnimator::OnAfterFrame() {
    Material& material = Target()->OwnMaterial();
    // The applied value starts out empty, which differs from any Tiling, so the first frame sets
    // the scale.
    if (std::exchange(_appliedTiling, Tiling) != Tiling) material.TextureScale = Tiling;
    material.TextureOffset = glm::fract(material.TextureOffset + Scroll * Time::Delta());
}

}  // namespace Engine
