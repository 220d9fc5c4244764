/*
 * Draws the widgets handed over by the last layout, each through a canvas with its own matrix,
 * clip and alpha.
 */
#include "engine/widgets/WidgetRenderer.h"

#include "engine/widgets/InterfaceRoot.h"

namespace Engine {

Rect WidgetRenderer::Bounds() const { return Object().Get<InterfaceRoot>()->WorldArea(); }

void WidgetRenderer::Draw(Painter& painter) {
    const Vec2 screenCorner = Bounds().Min;
    for (const Shown<Widget>& shown : Widgets) {
        // A widget may have been disabled or destroyed since that layout.
        if (!shown.IsStillThere()) continue;
        Canvas canvas{
            painter, {.Matrix = shown.Item->Object().Matrix(), .Clip = shown.Clip}, shown.Alpha, screenCorner};
        shown.Item->Draw(canvas);
    }
}

}  // namespace Engine
