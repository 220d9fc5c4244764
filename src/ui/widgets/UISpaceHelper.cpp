/*
 * Converts points by way of the screen, which the interface root's view and the battlefield's
 * camera have in common. The longer conversions are built from the shorter ones and pass an empty
 * result on to their caller.
 */
#include "ui/widgets/UISpaceHelper.h"

#include "engine/render/Camera.h"
#include "engine/widgets/InterfaceRoot.h"

namespace Korvane::UISpaceHelper {

std::optional<Vec2> RootToScreen(Vec2 position) {
    const auto root = InterfaceRoot::Main();
    if (!root) return std::nullopt;
    return root->View().WorldToScreen(position);
}

std::optional<Vec2> RootToWorldSpace(Vec2 rootPoint) {
    // This case gives a point, not an empty result, so a caller's check for empty does not catch
    // it.
    if (!Camera::Main()) return Vec2(0);
    const auto screenPoint = RootToScreen(rootPoint);
    if (!screenPoint) return std::nullopt;
    return Camera::Main()->ScreenToWorld(*screenPoint);
}

std::optional<Vec2> ToRootSpace(Vec2 screenPoint) {
    const auto point = ToWorldSpace(screenPoint);
    if (!point) return std::nullopt;
    // The root needs no check here: ToWorldSpace gives a point only after finding it.
    return InterfaceRoot::Main()->Object().InverseTransformPoint(*point);
}

std::optional<Vec2> ToWorldSpace(Vec2 screenPoint) {
    const auto root = InterfaceRoot::Main();
    if (!root) return std::nullopt;
    return root->View().ScreenToWorld(screenPoint);
}

std::optional<Vec2> WorldToUISpace(Vec2 point) {
    if (!Camera::Main()) return std::nullopt;
    return ToWorldSpace(Camera::Main()->WorldToScreen(point));
}

std::optional<Vec2> WorldToRootSpace(Vec2 point) {
    if (!Camera::Main()) return std::nullopt;
    return ToRootSpace(Camera::Main()->WorldToScreen(point));
}

std::optional<Vec2> WorldToRootSpace(Vec2 point, int layer) {
    for (const auto& camera : Camera::All()) {
        // The point must go through a camera that draws its layer, since that camera decides where
        // it appears on the screen.
        if (camera->CullingMask.Contains(layer)) return ToRootSpace(camera->WorldToScreen(point));
    }
    Log::Error("Can't find camera for layer {}", layer);
    return Vec2(0);
}

}  // namespace Korvane::UISpaceHelper
