/*
 * Registers the render types by naming them as template arguments. Renderer, RibbonRenderer and
 * ScreenEffect are not among them: each has a pure virtual method, so no object of those types
 * could be made.
 */
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RestWhenIdle.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Material, Shader, SortingLayers>();
    types.Add<Camera, BlurEffect, PostProcessVolume, RestWhenIdle>();
    types.Add<LineRenderer, ParticleSystem, QuadRenderer, SpriteRenderer, TrailRenderer>();
}

}  // namespace Engine
