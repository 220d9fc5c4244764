#pragma once

#include <string>

#include "core/Prelude.h"

namespace Engine {
class Label;
class Tween;
class Widget;
}  // namespace Engine

namespace Korvane {

class LabelCounterEffect;
class Ship;
class TweenProgressBar;

/// One of the ship's values on the HUD, as any of a bar, a counting number and a "value / max" label.
class ShipBarBaseView : public Component {
public:
    static void Describe(Fields<ShipBarBaseView>& fields);

    /// These mirror the bar's place, not its picture.
    virtual void FlipX();
    virtual void FlipY();
    virtual void Flip();

    virtual void Initialize(Ref<Ship> ship);
    /// For a ship that lacks what the bar shows.
    virtual void Deactivate();

    /// A maximum of 0 shows an empty bar.
    virtual void SetValues(float value, float max, bool animated);
    virtual void SetBarValue(float value, float max, bool animated);
    virtual void SetLabelValue(float value, float max);

    /// Hides the bar and parts it from the ship.
    virtual void Disable() { Object().SetActive(false); }
    virtual void Hide() { Object().SetActive(false); }
    /// Blinks the bar into view.
    virtual void Show();
    /// A warning. It stays with the widget of the first call.
    void Blink(Ref<Widget> widget);

    Ref<TweenProgressBar> Bar;
    Ref<LabelCounterEffect> CounterEffect;
    Ref<Label> CounterLabel;
    std::string LabelMask = "{0} / {1}";

    Ref<Ship> PlayerShip;
    bool Initialized = false;

private:
    Tween& FadeTo(Ref<Widget> widget, float alpha, int iterations);

    Ref<Tween> _blinkTween;
};

}  // namespace Korvane
