#pragma once

#include "core/Prelude.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

/// Whether a camera sees something.
namespace Korvane::CamUtility {

inline bool IsRendererInFrustum(const Renderer& renderable, const Camera& cam) { return cam.Sees(renderable); }

/// The battlefield is flat, so nothing can stand between the camera and what is in its view.
inline bool IsVisible(const Renderer& renderable, const Camera& cam) { return IsRendererInFrustum(renderable, cam); }

/// `viewPortLoc` becomes the point's viewport position, or zero if it is out of view.
inline bool IsPointInFrustum(Vec2 point, const Camera& cam, Vec2& viewPortLoc) {
    const bool inside = cam.View().Contains(point);
    viewPortLoc = inside ? cam.WorldToViewport(point) : Vec2{0, 0};
    return inside;
}

/// The screen's very edge does not count.
inline bool PointOnScreen(Vec2 point, const Camera& cam) {
    const Vec2 pixel = cam.WorldToScreen(point);
    return pixel.x > 0 && pixel.x < Screen::Width() && pixel.y > 0 && pixel.y < Screen::Height();
}

}  // namespace Korvane::CamUtility
