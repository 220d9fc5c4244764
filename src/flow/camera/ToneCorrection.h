#pragma once

#include "core/Prelude.h"
#include "engine/render/ScreenEffects.h"

namespace Korvane {

/// Redraws the camera's picture through a material, in a tint.
class ToneCorrection : public ScreenEffect {
public:
    static void Describe(Fields<ToneCorrection>& fields) {
        fields.Add("Tint", &ToneCorrection::Tint);
        fields.Add("Material", &ToneCorrection::_material);
    }

    Color Tint;

    void Apply(const ScreenFilter& filter) override {
        const auto tinted = _material->Copy();
        tinted->Tint = Tint;
        filter.DrawThrough(*tinted);
    }

private:
    Ref<Material> _material;
};

}  // namespace Korvane
