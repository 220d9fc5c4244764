#pragma once

#include <array>

#include "core/Prelude.h"

namespace Korvane {

/// A display of an element's health.
class HpBarBase : public Component {
public:
    struct ColorStep {
        float Threshold = 0;
        Color Value;
    };

    static constexpr std::array<ColorStep, 3> Colors{
        {{0.3f, Color::Hex(0xEC1B1B)}, {0.6f, Color::Hex(0xBDCC3A)}, {1.f, Color::Hex(0x41B857)}}};

    /// The colour for a share of full health.
    static Color GetColor(float percent);

    virtual void Initialize(float totalHealth) { TotalHealth = totalHealth; }
    virtual void UpdateHealth(float health) { UpdateColor(GetColor(Share(health, TotalHealth))); }
    virtual void UpdateColor(Color /*tergetColor*/) {}
    virtual void SetVisible(bool /*isVisible*/) {}
    virtual void HandleTotalHealthChanged(float totalHealth) { TotalHealth = totalHealth; }
    void SetTotalHealth(float totalHealth) { TotalHealth = totalHealth; }

    float TotalHealth = 0;
};

}  // namespace Korvane
