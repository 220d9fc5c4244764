#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

/// Each particle draws its own value from the span. Authored as `[min, max]`, or as one number.
struct ParticleRange {
    float Min = 0;
    float Max = 0;
};

template <>
struct Codec<ParticleRange> {
    static void Read(const Node& node, ParticleRange& range, const Reader& reader);
    static Node Write(ParticleRange range);
};

struct ParticleBurst {
    static void Describe(Fields<ParticleBurst>& fields) {
        fields.Add("Time", &ParticleBurst::Time);
        fields.Add("Count", &ParticleBurst::Count);
    }

    float Time = 0;
    int Count = 0;
};

/// All that is authored of a ParticleSystem; docs/content/effects.md explains each field.
struct ParticleSettings {
    bool PlayOnEnable = true;
    bool Loop = false;
    bool Prewarm = false;
    bool DestroyWhenDone = false;
    bool WorldSpace = false;
    bool UnscaledTime = false;
    float Delay = 0;
    float Duration = 1;

    int Burst = 0;
    std::vector<ParticleBurst> Bursts;
    float Rate = 0;
    float RatePerUnit = 0;
    int MaxParticles = 500;

    ParticleRange Radius;
    Vec2 Box{0, 0};
    float Direction = 0;
    float Spread = 360;

    std::vector<Ref<Sprite>> Sprites;
    std::vector<Color> Colors;
    ParticleRange Lifetime{1, 1};
    ParticleRange Speed;
    ParticleRange Size{1, 1};
    ParticleRange Rotation;
    ParticleRange Spin;

    float Drag = 0;
    Vec2 Gravity{0, 0};
    float Turbulence = 0;
    bool AlignToVelocity = false;
    float Stretch = 0;
    std::vector<float> SizeOverLife;
    std::vector<Color> ColorOverLife;
};

}  // namespace Engine
