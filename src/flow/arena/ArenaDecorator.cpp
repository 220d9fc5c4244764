/*
 * Draws a parallax prefab and a background material when the component is created, puts them into
 * the scene and then destroys the component. A path that loads nothing leaves its part as it was.
 */
#include "flow/arena/ArenaDecorator.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "flow/stage/ScrollingUVs.h"

namespace Korvane {

void ArenaDecorator::Describe(Fields<ArenaDecorator>& fields) {
    fields.Add("_settings", &ArenaDecorator::_settings);
    fields.Add("_scrollableBackground", &ArenaDecorator::_scrollableBackground);
    fields.Add("_background", &ArenaDecorator::_background);
}

void ArenaDecorator::OnCreate() {
    if (const auto layer = Assets::Load<Template>(_settings->GetRandomParallaxedPrefabPath())) {
        Instantiate(layer, _scrollableBackground);
    }
    if (const auto material = Assets::Load<Material>(_settings->GetRandomBackgroundMaterialPath())) {
        _background->Get<Renderer>()->SetMaterial(material);
        // The scroller is optional, and is initialised after the renderer has the drawn material.
        if (const auto scroller = _background->Get<ScrollingUVs>()) scroller->InitializeMaterial();
    }
    DestroyComponent();
}

}  // namespace Korvane
