#pragma once

#include <vector>

#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Emits, moves and draws particles. They take their chances from a stream of their own, so neither they nor the
/// quality level, which thins them, change the course of a game.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts this system and those below it from their beginning, leaving alone any that is still emitting.
    void Play();
    /// Ends the emission of this system and those below it; their particles live out their lives.
    void Stop();

    bool IsEmitting() const { return _emitting; }
    std::size_t ParticleCount() const { return _particles.size(); }

    Rect Bounds() const override;
    void Draw(Painter& painter) override;
    const Texture* MainPicture() const override { return Sprites.empty() ? nullptr : Sprites[0].Get(); }

private:
    struct Particle {
        Vec2 Position, Velocity;
        float Age, Lifetime;
        float Size, Angle, Spin;
        Color Tint;
        std::size_t SpriteIndex;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    void Restart();
    void Advance(float elapsed);
    void EmitOver(float elapsed, const Affine& emitter);
    int BurstsBetween(float from, float to) const;
    Particle NewParticle(const Affine& emitter) const;
    void Move(Particle& particle, float elapsed) const;
    bool IsSpent() const;

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _hasPlayed = false;
    bool _justStarted = false;
    float _clock = 0;  ///< Seconds since emission began; negative during the delay.
    float _owed = 0;   ///< The fraction of a particle that the rates have not yet paid out.
    Vec2 _lastOrigin{0, 0};
};

}  // namespace Engine
