/*
 * Turns a value and its maximum into what a HUD bar displays: a share for the progress bar, a
 * whole number for the counter and a formatted text for the label. Derived bars push their values
 * through SetValues, which splits them between SetBarValue and SetLabelValue. The three display
 * parts are optional, and one that is not set is skipped.
 */
#include "ui/hud/ShipBarBaseView.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/widgets/text/Label.h"
#include "ui/widgets/LabelCounterEffect.h"
#include "ui/widgets/TweenProgressBar.h"

namespace Korvane {

void ShipBarBaseView::Describe(Fields<ShipBarBaseView>& fields) {
    fields.Add("Bar", &ShipBarBaseView::Bar);
    fields.Add("CounterEffect", &ShipBarBaseView::CounterEffect);
    fields.Add("CounterLabel", &ShipBarBaseView::CounterLabel);
    fields.Add("LabelMask", &ShipBarBaseView::LabelMask);
}

// Negates the local x, so {120, 40} becomes {-120, 40}. A second call moves the bar back.
void ShipBarBaseView::FlipX() { Object().SetLocalPosition(Object().LocalPosition() * Vec2{-1, 1}); }

void ShipBarBaseView::FlipY() { Object().SetLocalPosition(Object().LocalPosition() * Vec2{1, -1}); }

void ShipBarBaseView::Flip() {
    FlipX();
    FlipY();
}

void ShipBarBaseView::Initialize(Ref<Ship> ship) {
    PlayerShip = ship;
    Initialized = true;
}

// A maximum of 1 makes this a plain share of 0. SetValues is virtual, so a derived bar's own
// additions are reset too.
void ShipBarBaseView::Deactivate() { SetValues(0, 1, false); }

void ShipBarBaseView::SetValues(float value, float max, bool animated) {
    SetBarValue(value, max, animated);
    SetLabelValue(value, max);
}

void ShipBarBaseView::SetBarValue(float value, float max, bool animated) {
    if (!Bar) return;
    animated ? Bar->SetValueTo(Share(value, max)) : Bar->SetValue(Share(value, max));
}

void ShipBarBaseView::SetLabelValue(float value, float max) {
    // A fatal hit takes the health below 0.
    value = std::max(value, 0.f);
    if (CounterEffect) CounterEffect->SetValueAnimated(static_cast<int>(value), true);
    // LabelMask is data, so fmt can check it only at run time: a malformed mask throws here
    // instead of failing to compile. {0} is an integer and {1} a float, which limits the format
    // specs that a mask may use.
    if (CounterLabel) CounterLabel->SetText(fmt::format(fmt::runtime(LabelMask), std::lrint(value), max));
}

void ShipBarBaseView::Show() {
    Object().SetActive(true);
    const auto widget = Object().Get<Widget>();
    widget->Alpha = 0;
    // An odd number of passes ends on the target: from 0 to 1 and back, five times a quarter
    // second, stops at 1.
    FadeTo(widget, 1, 5);
}

void ShipBarBaseView::Blink(Ref<Widget> widget) {
    // An even number of passes ends where it began, so the widget gets its alpha back. The tween
    // is kept after completion to be restarted, and it holds the alpha of the first call: blinks
    // in quick succession neither stack up nor leave the widget dimmed.
    if (!_blinkTween) _blinkTween = FadeTo(widget, 0, 4).SetEase(Ease::SineInOut).KeepWhenComplete();
    _blinkTween->Restart();
}

Tween& ShipBarBaseView::FadeTo(Ref<Widget> widget, float alpha, int iterations) {
    return Tween::Start(this, 0.25f)
        .Drive([widget, from = widget->Alpha, alpha](float share) { widget->Alpha = Lerp(from, alpha, share); })
        .SetIterations(iterations, Loop::PingPong);
}

}  // namespace Korvane
