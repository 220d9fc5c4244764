#include "playtest/Sight.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Playtest {

using namespace Engine;

namespace {

bool IsCalled(const SceneObject& object, std::string_view name) {
    return name.ends_with(object.Name()) && ("/" + object.Path()).ends_with("/" + std::string(name));
}

std::optional<Vec2> CentreOnScreen(const Renderer& renderer) {
    if (!renderer.IsVisible()) return std::nullopt;
    for (const auto& camera : Camera::All()) {
        if (!camera->CullingMask.Contains(renderer.Object().Layer())) continue;
        const Vec2 point = camera->WorldToScreen(renderer.Bounds().Center());
        if (Rect{{0, 0}, Screen::Size()}.Contains(point)) return point;
    }
    return std::nullopt;
}

/// An object that draws nothing itself is where the first of its parts shows.
std::optional<Vec2> CentreOnScreen(const SceneObject& object) {
    for (const auto& renderer : object.GetAllInChildren<Renderer>()) {
        if (const auto point = CentreOnScreen(*renderer)) return point;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> FindObjectOnScreen(std::string_view name) {
    std::optional<Vec2> found;
    World::Current().Top().Visit(Search::ActiveOnly, [&](const SceneObject& object) {
        if (IsCalled(object, name)) found = CentreOnScreen(object);
        return !found;
    });
    return found;
}

bool IsSceneCovered() { return Scenes::IsLoading(); }

}  // namespace Playtest
