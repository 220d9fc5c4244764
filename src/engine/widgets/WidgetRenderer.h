#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/widgets/Shown.h"

namespace Engine {

class Widget;

/// What a widget draws itself on.
struct Canvas {
    Painter& Paint;
    Brush Base;  ///< Has the widget's matrix and clip.
    float Alpha = 1;
    Vec2 ScreenCorner{0, 0};  ///< The world point at which the screen's pixels begin.
};

/// Draws the widgets of one depth for the interface root on its object, so that lines, sprites and particles can be
/// sorted between depths.
class WidgetRenderer : public Renderer {
public:
    std::vector<Shown<Widget>> Widgets;

    Rect Bounds() const override;
    void Draw(Painter& painter) override;
};

}  // namespace Engine
