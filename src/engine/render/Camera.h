#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Signal.h"

namespace Engine {

class Renderer;

/// An orthographic view, centred on its object and always upright, that fills the screen. Cameras draw in order of
/// depth, each over the last. Screen points are pixels and viewport points fractions, both from the bottom left.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The enabled camera tagged "MainCamera", or null.
    static Ref<Camera> Main();
    /// The enabled cameras, lowest depth first.
    static std::vector<Ref<Camera>> All();

    /// Half the height of the view, in units.
    float OrthographicSize = 19.2f;
    int Depth = 0;
    /// Unless authored, every layer but "UI".
    LayerMask CullingMask = WorldLayers();
    /// Shows only for the first camera; later ones draw over its picture.
    Color Background{0, 0, 0, 1};

    /// Sent around the drawing of this camera, in frames that are drawn.
    Signal<> BeforeDrawing, AfterDrawing;

    /// What it shows of the world.
    Rect View() const;
    /// Whether the renderer's bounds reach into the view, whatever its layer.
    bool Sees(const Renderer& renderer) const;

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;

private:
    static LayerMask WorldLayers();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
