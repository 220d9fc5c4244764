#pragma once

#include <vector>

#include "engine/scene/Signal.h"
#include "engine/widgets/Shown.h"
#include "engine/widgets/Widget.h"

namespace Engine {

class AudioClip;
class Camera;
class HitArea;
class WidgetRenderer;

/// The top of an interface, on the object of the camera that shows it. It covers the screen, is never less than
/// 1080 x 1920 layout pixels, and lays out and draws the widgets below it.
class InterfaceRoot : public Widget {
public:
    static constexpr int CreationOrder = -100;
    static constexpr Vec2 LayoutSize{1080, 1920};
    /// The root's scale: as on the battlefield, so that the same sprites and effects serve in both.
    static constexpr float UnitsPerPixel = 1.f / 50;

    static void Describe(Fields<InterfaceRoot>& fields);

    /// The active roots, from the one drawn first to the one on top.
    static std::vector<Ref<InterfaceRoot>> All();
    /// The scene's own root, below any overlay; null when there is none.
    static Ref<InterfaceRoot> Main();
    /// Asks the root above `control` for a sound, if there are both.
    static void PlaySound(const Component& control, Ref<AudioClip> clip);

    /// Whether the direction pad moves the focus. A screen that has its own use for the pad turns this off.
    bool PadNavigation = true;
    /// The game plays the controls' sounds, at the volume that the player chose.
    Signal<Ref<AudioClip>> SoundWanted;

    Camera& View() const;
    /// Lays everything out now, rather than at the end of the frame.
    void LayOut();

    /// Back to front.
    const std::vector<Shown<Widget>>& Widgets() const { return _widgets; }
    const std::vector<Shown<HitArea>>& HitAreas() const { return _hitAreas; }

private:
    void OnCreate() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAfterFrame() override { LayOut(); }

    void FitScreen();
    void Collect(const SceneObject& object, Appearance appearance);
    void FillRenderers();

    std::vector<Shown<Widget>> _widgets;
    std::vector<Shown<HitArea>> _hitAreas;
    std::vector<Ref<WidgetRenderer>> _renderers;
};

}  // namespace Engine
