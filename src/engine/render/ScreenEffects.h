#pragma once

#include "engine/render/Material.h"
#include "engine/render/ScreenFilter.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Sits beside a Camera and, while enabled, reworks all that has been drawn up to and including that camera. Several
/// apply in the order they are authored. Apply runs only in frames that are drawn.
class ScreenEffect : public Component {
public:
    virtual void Apply(const ScreenFilter& filter) = 0;
};

class BlurEffect : public ScreenEffect {
public:
    static void Describe(Fields<BlurEffect>& fields) { fields.Add("Spread", &BlurEffect::Spread); }

    /// 0 is sharp; about 1.5 suits the picture behind a menu.
    float Spread = 1.5f;

    void Apply(const ScreenFilter& filter) override { filter.Blur(Spread); }
};

/// The game's post-processing: bloom.
class PostProcessVolume : public ScreenEffect {
public:
    static void Describe(Fields<PostProcessVolume>& fields) {
        fields.Add("Threshold", &PostProcessVolume::Threshold);
        fields.Add("Intensity", &PostProcessVolume::Intensity);
    }

    float Threshold = 0.65f;
    float Intensity = 0.6f;

    void Apply(const ScreenFilter& filter) override { filter.Bloom(Threshold, Intensity); }
};

}  // namespace Engine
