/*
 * Works out where a widget's rectangle lies around its object, and the colour it is drawn in.
 */
#include "engine/widgets/Widget.h"

#include "engine/content/Fields.h"
#include "engine/widgets/WidgetRenderer.h"

namespace Engine {

void Widget::Describe(Fields<Widget>& fields) {
    fields.Add("Size", &Widget::_size);
    fields.Add("Pivot", &Widget::Pivot);
    fields.Add("Depth", &Widget::Depth);
    fields.Add("Color", &Widget::Tint);
    fields.Add("Alpha", &Widget::Alpha);
    fields.Add("Clip", &Widget::Clip);
}

Rect Widget::Area() const {
    const Vec2 size = Size();
    // For a size of 100 x 40, pivot (0, 0) gives 0 to 100 across, and pivot (0.5, 0.5) gives -50
    // to 50.
    return {-Pivot * size, (1.f - Pivot) * size};
}

void Widget::PlaceCenter(Vec2 point) { Object().SetLocalPosition(point - Area().Center()); }

Color Widget::ShownTint(const Canvas& canvas) const {
    // The state's colour replaces the tint, alpha included.
    const Color tint = StateTint.value_or(Tint);
    return tint.WithAlpha(tint.a * canvas.Alpha);
}

}  // namespace Engine
