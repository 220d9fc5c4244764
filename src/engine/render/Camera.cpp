/*
 * Tracks the enabled cameras in a shared list and converts points between world, viewport and
 * screen. OnEnable and OnDisable maintain the list that Main and All read. The conversions all
 * rest on View, so they follow the object's position and the screen's current aspect.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/State.h"

namespace Engine {

namespace {

struct Cameras {
    std::vector<Ref<Camera>> Enabled;
};

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("OrthographicSize", &Camera::OrthographicSize);
    fields.Add("Depth", &Camera::Depth);
    fields.Add("CullingMask", &Camera::CullingMask);
    fields.Add("Background", &Camera::Background);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : State<Cameras>().Enabled) {
        if (camera && camera->Object().HasTag("MainCamera")) return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All() {
    // Works on a copy, so the caller's list stays the same when cameras are enabled or disabled
    // during a loop.
    auto cameras = State<Cameras>().Enabled;
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    // A stable sort keeps cameras of equal depth in the order they were enabled.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth; });
    return cameras;
}

Rect Camera::View() const {
    // A size of 19.2 on a 9:16 screen shows 21.6 by 38.4 units. The lower limit keeps the view
    // from having no area, which WorldToViewport would divide by.
    return Rect::Around(Object().Position(), Vec2(Screen::Aspect(), 1) * 2.f * std::max(OrthographicSize, 1e-4f));
}

bool Camera::Sees(const Renderer& renderer) const { return View().Overlaps(renderer.Bounds()); }

Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToViewport(world) * Screen::Size(); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return ViewportToWorld(screen / Screen::Size()); }

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Rect view = View();
    return (world - view.Min) / view.Size();
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    const Rect view = View();
    return view.Min + viewport * view.Size();
}

LayerMask Camera::WorldLayers() {
    const auto interface = Layers::Find("UI");
    // Without a layer named "UI" there is nothing to leave out, so the mask holds every layer.
    return interface ? LayerMask{~LayerMask::Only(*interface).Bits} : LayerMask::All();
}

void Camera::OnEnable() { State<Cameras>().Enabled.emplace_back(this); }

void Camera::OnDisable() {
    std::erase_if(State<Cameras>().Enabled, [&](const Ref<Camera>& camera) { return camera.Get() == this; });
}

}  // namespace Engine
