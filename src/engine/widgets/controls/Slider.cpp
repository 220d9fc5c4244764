/*
 * Projects clicks, drags and direction keys onto the line from ThumbTravel. Each ends in Slide,
 * which ignores them while the slider is disabled and ticks when the value reaches another step.
 */
#include "engine/widgets/controls/Slider.h"

#include "engine/audio/AudioClip.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/scroll/ScrollView.h"

namespace Engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Include<ProgressBar>();
    fields.Add("Step", &Slider::_step);
    fields.Add("TickSound", &Slider::_tickSound);
}

void Slider::OnCreate() { Object().GetOrAdd<HitArea>(); }

void Slider::OnClick() {
    // Used up here, so a later click without a pointer press, as from the confirm key, finds no
    // point to jump to.
    const auto point = std::exchange(_pressedAt, std::nullopt);
    if (point && Interface::Scheme() != ControlScheme::Controller) Slide(ValueAt(*point));
}

bool Slider::TakesDrag(const Pointer& pointer) {
    const auto scroll = Object().GetInParents<ScrollView>();
    const bool isAcross = std::abs(Agreement(pointer.Position - pointer.PressedAt)) < 0.5f;
    return IsEnabled() && !(isAcross && scroll && scroll->CanScroll());
}

bool Slider::OnNavigate(Vec2 direction) {
    // An axis key gives -1, 0 or 1 on a straight slider; 0 leaves a key pressed across it to move
    // the focus.
    const float steps = std::round(Agreement(direction));
    if (steps != 0) Slide(Value() + steps * _step);
    return steps != 0;
}

float Slider::ValueAt(Vec2 worldPoint) const {
    const auto [from, to] = ThumbTravel();
    // Projects the point onto the travel: from (0,0) to (200,0), the point (50,30) gives 10000 /
    // 40000 = 0.25.
    return Share(Dot(worldPoint - from, to - from), SquaredLength(to - from));
}

float Slider::Agreement(Vec2 direction) const {
    const auto [from, to] = ThumbTravel();
    return Dot(Normalized(direction), Normalized(to - from));
}

void Slider::Slide(float value) {
    if (!IsEnabled()) return;
    // With a step of 0.05, going from 0.50 to 0.51 stays on notch 10 and is silent; 0.53 rounds to
    // 11 and ticks.
    const auto notch = [this] { return std::round(Share(Value(), _step)); };
    const float before = notch();
    SetValue(value);
    if (notch() != before) InterfaceRoot::PlaySound(*this, _tickSound);
}

}  // namespace Engine
