#pragma once

#include "core/Prelude.h"
#include "core/catalogue/ShipIngameAttribute.h"
#include "engine/widgets/text/Label.h"

namespace Korvane {

class TweenProgressBar;

/// The bar and the number of one attribute of the fitted ship.
class HangarStatsView : public Component {
public:
    static void Describe(Fields<HangarStatsView>& fields);

    ShipIngameAttribute UiAttribute = ShipIngameAttribute::Attack;
    Ref<Engine::Label> Label;
    Ref<TweenProgressBar> SliderTween;

    /// Empties the bar, so that it grows to its first value.
    void Initialize();
    void SetValue(float value);

private:
    float _maxValue = 1;
    bool _valueInitialized = false;
};

}  // namespace Korvane
