#pragma once

#include <optional>

#include "core/Prelude.h"

/// Conversions between the battlefield, the screen, the world of the interface's camera and the layout pixels of its
/// root. A result is empty when a camera that it needs is missing.
namespace Korvane::UISpaceHelper {

/// From the interface's world to the screen.
std::optional<Vec2> RootToScreen(Vec2 position);
/// From the interface's world to the battlefield; zero without a main camera.
std::optional<Vec2> RootToWorldSpace(Vec2 rootPoint);
/// From the screen to layout pixels.
std::optional<Vec2> ToRootSpace(Vec2 screenPoint);
/// From the screen to the interface's world.
std::optional<Vec2> ToWorldSpace(Vec2 screenPoint);
/// From the battlefield to the interface's world.
std::optional<Vec2> WorldToUISpace(Vec2 point);
/// From the battlefield to layout pixels.
std::optional<Vec2> WorldToRootSpace(Vec2 point);
/// The same, through the first camera that shows the layer. Without one it logs an error and gives zero.
std::optional<Vec2> WorldToRootSpace(Vec2 point, int layer);

}  // namespace Korvane::UISpaceHelper
