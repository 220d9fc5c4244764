/*
 * Keeps a value from 0 to 1 and shows it as the fill of a picture and the place of a thumb.
 */
#include "engine/widgets/controls/ProgressBar.h"

#include "engine/widgets/pictures/Picture.h"

namespace Engine {

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.Add("Value", &ProgressBar::_value);
    fields.Add("Foreground", &ProgressBar::Foreground);
    fields.Add("Thumb", &ProgressBar::Thumb);
    fields.Add("OnChange", &ProgressBar::Changed);
    fields.Handler("SetValue", &ProgressBar::SetValue);
}

void ProgressBar::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after clamping: 1.5 given to a full bar stays at 1 and sends nothing.
    if (_value != before) Changed.Dispatch();
}

void ProgressBar::SetValueSilently(float value) {
    _value = std::isnan(value) ? 0 : Clamp01(value);
    if (Foreground) Foreground->FillAmount = _value;
}

ProgressBar::Travel ProgressBar::ThumbTravel() const {
    const Rect area = Foreground->Area();
    Vec2 half(area.Width() / 2, 0);
    if (Foreground->Fill == FillDirection::Up || Foreground->Fill == FillDirection::Down) half = {0, area.Height() / 2};
    // Left and Down start at the opposite edge, so value 0 lies at the right or the top.
    if (Foreground->Fill == FillDirection::Left || Foreground->Fill == FillDirection::Down) half = -half;
    const SceneObject& object = Foreground->Object();
    return {object.TransformPoint(area.Center() - half), object.TransformPoint(area.Center() + half)};
}

void ProgressBar::OnLaidOut() {
    // Applies a value that was loaded straight into the field, without passing through SetValue.
    if (Foreground) Foreground->FillAmount = _value;
    if (!Thumb) return;
    const auto [from, to] = ThumbTravel();
    // The travel is in the world, the thumb's place in its parent's space. On a centred picture
    // 200 wide that fills to the right, 0.25 lies at -50 from the middle.
    Thumb->PlaceCenter(Thumb->Object().Parent()->InverseTransformPoint(Lerp(from, to, _value)));
}

}  // namespace Engine
