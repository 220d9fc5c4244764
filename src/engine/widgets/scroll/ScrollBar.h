#pragma once

#include "engine/widgets/controls/Slider.h"

namespace Engine {

/// A slider along the longer side of its widget, from the top or the left, whose thumb shows how much is in view.
class ScrollBar : public Slider {
public:
    /// The thumb's share of the length.
    float BarSize() const { return _barSize; }
    virtual void SetBarSize(float share) { _barSize = Clamp01(share); }

private:
    Travel ThumbTravel() const override;
    void OnLaidOut() override;

    float ThumbLength() const;

    float _barSize = 1;
};

}  // namespace Engine
