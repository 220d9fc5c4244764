/*
 * Emits, moves and draws short-lived particles. Restart only sets flags and the clock; the work
 * happens in OnAfterFrame, where Advance moves the living particles, removes the expired ones and
 * lets EmitOver add new ones. Ending emission leaves the particles in flight to finish, and a
 * system is spent only when both are over. Positions are in the world or in the object's space
 * depending on WorldSpace, which birth, bounds and drawing must all agree on.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/platform/Screen.h"
#include "engine/scene/State.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

// The share of the authored amounts emitted at quality levels 0, 1 and 2: at level 0, a rate of 40
// gives 20 a second.
constexpr float ShareByQuality[] = {0.5f, 0.75f, 1};
constexpr float PrewarmStep = 0.05f;
// Keeps lifetimes and loop durations above zero, since both are divided by.
constexpr float ShortestDuration = 0.01f;

struct ParticleChance {
    std::minstd_rand Stream;
};

float Roll(ParticleRange range) {
    const auto drawn = static_cast<float>(State<ParticleChance>().Stream());
    return glm::mix(range.Min, range.Max, drawn / static_cast<float>(std::minstd_rand::max()));
}

// Centred on zero: a width of 360 gives -180 to 180. A width of 0 takes nothing from the random
// stream.
float RollAround(float width) { return width == 0 ? 0 : Roll({-width / 2, width / 2}); }

std::size_t RollIndex(std::size_t count) { return count > 1 ? State<ParticleChance>().Stream() % count : 0; }

/// The unit vector `degrees` counter-clockwise from up.
Vec2 Heading(float degrees) { return Rotated({0, 1}, degrees); }

/// Reads a list as keys spread evenly over a life.
template <class T>
T AtAge(const std::vector<T>& keys, float age, T withoutKeys) {
    if (keys.empty()) return withoutKeys;
    // With three keys, age 0.75 gives place 1.5, halfway between keys 1 and 2. The clamp matters
    // because a particle's first Move can take it past its lifetime before it is removed.
    const float place = Clamp01(age) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Include<Renderer>();
    fields.Add("PlayOnEnable", &ParticleSystem::PlayOnEnable);
    fields.Add("Loop", &ParticleSystem::Loop);
    fields.Add("Prewarm", &ParticleSystem::Prewarm);
    fields.Add("DestroyWhenDone", &ParticleSystem::DestroyWhenDone);
    fields.Add("WorldSpace", &ParticleSystem::WorldSpace);
    fields.Add("UnscaledTime", &ParticleSystem::UnscaledTime);
    fields.Add("Delay", &ParticleSystem::Delay);
    fields.Add("Duration", &ParticleSystem::Duration);
    fields.Add("Burst", &ParticleSystem::Burst);
    fields.Add("Bursts", &ParticleSystem::Bursts);
    fields.Add("Rate", &ParticleSystem::Rate);
    fields.Add("RatePerUnit", &ParticleSystem::RatePerUnit);
    fields.Add("MaxParticles", &ParticleSystem::MaxParticles);
    fields.Add("Radius", &ParticleSystem::Radius);
    fields.Add("Box", &ParticleSystem::Box);
    fields.Add("Direction", &ParticleSystem::Direction);
    fields.Add("Spread", &ParticleSystem::Spread);
    fields.Add("Sprites", &ParticleSystem::Sprites);
    fields.Add("Colors", &ParticleSystem::Colors);
    fields.Add("Lifetime", &ParticleSystem::Lifetime);
    fields.Add("Speed", &ParticleSystem::Speed);
    fields.Add("Size", &ParticleSystem::Size);
    fields.Add("Rotation", &ParticleSystem::Rotation);
    fields.Add("Spin", &ParticleSystem::Spin);
    fields.Add("Drag", &ParticleSystem::Drag);
    fields.Add("Gravity", &ParticleSystem::Gravity);
    fields.Add("Turbulence", &ParticleSystem::Turbulence);
    fields.Add("AlignToVelocity", &ParticleSystem::AlignToVelocity);
    fields.Add("Stretch", &ParticleSystem::Stretch);
    fields.Add("SizeOverLife", &ParticleSystem::SizeOverLife);
    fields.Add("ColorOverLife", &ParticleSystem::ColorOverLife);
    fields.Handler("Play", &ParticleSystem::Play);
    fields.Handler("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) {
        // A system that is still emitting keeps its clock. One that has stopped starts over, while
        // its old particles fly on.
        if (!system->_emitting) system->Restart();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _emitting = false;
    // Unlike Stop, disabling drops the particles at once.
    _particles.clear();
}

void ParticleSystem::Restart() {
    _emitting = _hasPlayed = _justStarted = true;
    // The delay is the negative part of the clock: with a Delay of 2 it starts at -2, and emission
    // begins once it passes 0.
    _clock = -Delay;
    _owed = 0;
}

void ParticleSystem::OnAfterFrame() {
    // Not in Restart, because an effect is usually put in its place only after it has been created.
    if (std::exchange(_justStarted, false)) {
        // Taken before the first Advance, so that the way to the starting place does not count as
        // travel for RatePerUnit.
        _lastOrigin = Object().DrawMatrix().Origin;
        // Runs through one longest lifetime in advance: a Lifetime.Max of 3 takes about 60 steps.
        // A Delay uses up part of them.
        const int steps = Prewarm ? static_cast<int>(Lifetime.Max / PrewarmStep) : 0;
        for (int i = 0; i < steps; ++i) Advance(PrewarmStep);
    }
    Advance(UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // Without _hasPlayed, a system that has not been started yet would count as spent and be
    // destroyed.
    if (DestroyWhenDone && _hasPlayed && IsSpent()) Object().Destroy();
}

bool ParticleSystem::IsSpent() const {
    const auto busy = [](const auto& system) { return system->_emitting || !system->_particles.empty(); };
    // Children count too: a system with nothing left is not spent while one below it still emits
    // or has particles.
    return !busy(this) && std::ranges::none_of(Object().GetAllInChildren<ParticleSystem>(), busy);
}

void ParticleSystem::Advance(float elapsed) {
    if (elapsed <= 0) return;
    for (Particle& particle : _particles) Move(particle, elapsed);
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    // Emission comes last because EmitOver gives new particles their own share of this frame's
    // motion; emitted earlier, they would be moved twice.
    if (_emitting) EmitOver(elapsed, Object().DrawMatrix());
}

void ParticleSystem::EmitOver(float elapsed, const Affine& emitter) {
    const Vec2 origin = emitter.Origin;
    // Updated even during the delay, so that distance covered while waiting is not paid out in
    // particles afterwards.
    const Vec2 travel = origin - std::exchange(_lastOrigin, origin);
    const float from = _clock;
    _clock += elapsed;
    if (_clock <= 0) return;
    // A system of bursts alone has nothing to wait for after the last of them.
    const bool flows = Rate > 0 || RatePerUnit > 0;
    // A steady flow ends at Duration; bursts alone end when none is due from the present clock on.
    // This frame's own share is still emitted below, and a looping system goes on until it is
    // stopped.
    if (!Loop && (flows ? _clock >= Duration : BurstsBetween(_clock, INFINITY) == 0)) _emitting = false;

    const float share = ShareByQuality[std::clamp(Screen::QualityLevel(), 0, 2)];
    // Measured anew at each call, so the flow sees the places that the burst has just taken.
    const auto room = [&] {
        return static_cast<float>(std::max<std::ptrdiff_t>(MaxParticles - std::ssize(_particles), 0));
    };
    // Rounded up so that a burst of 1 still shows at the lowest quality, where 5 becomes 3.
    const float burst = std::min(std::ceil(static_cast<float>(BurstsBetween(from, _clock)) * share), room());
    for (int i = 0; i < static_cast<int>(burst); ++i) _particles.push_back(NewParticle(emitter));

    // Only the part of the frame between clock 0 and Duration counts: a frame from 0.95 to 1.05
    // with a Duration of 1 flows for 0.05.
    const float flowing = std::max((Loop ? _clock : std::min(_clock, Duration)) - std::max(from, 0.f), 0.f);
    _owed += (Rate * flowing + RatePerUnit * glm::length(travel)) * share;
    const float count = std::min(std::floor(_owed), room());
    // The fraction is carried over, so a rate of 10 at 60 frames a second emits about every sixth
    // frame. Whole particles that found no room are dropped rather than saved up for later.
    _owed = glm::fract(_owed);
    // Spread over the frame's time and travel, so that a fast emitter leaves a line and not a row of clumps.
    for (int i = static_cast<int>(count) - 1; i >= 0; --i) {
        // Four particles get 0.75, 0.5, 0.25 and 0, oldest first. In world space each is set back
        // along the path; in local space the object carries them, so only their motion is made up.
        const float ago = static_cast<float>(i) / count;
        Particle& particle = _particles.emplace_back(NewParticle(emitter));
        if (WorldSpace) particle.Position -= travel * ago;
        Move(particle, elapsed * ago);
    }
}

// Counts the particles due from `from` up to but not including `to`. As each frame begins where
// the last one ended, a burst on the boundary is counted once.
int ParticleSystem::BurstsBetween(float from, float to) const {
    const auto timesDue = [&](float time) {
        if (!Loop) return static_cast<int>(from <= time && time < to);
        const auto timesBefore = [&](float clock) {
            // The number of times a looping burst has come before `clock`. At time 0.5 with a
            // Duration of 2, that is ceil(4.5 / 2) = 3 before clock 5 and ceil(3.5 / 2) = 2 before
            // clock 4, so one falls between them.
            return static_cast<int>(std::ceil(std::max(clock - time, 0.f) / std::max(Duration, ShortestDuration)));
        };
        return timesBefore(to) - timesBefore(from);
    };
    int count = Burst * timesDue(0);
    for (const ParticleBurst& burst : Bursts) count += burst.Count * timesDue(burst.Time);
    return count;
}

ParticleSystem::Particle ParticleSystem::NewParticle(const Affine& emitter) const {
    // One heading serves both the start and the velocity, so with positive ranges particles fly
    // outward from where the radius put them.
    const Vec2 heading = Heading(Direction + RollAround(Spread));
    Particle particle{.Position = heading * Roll(Radius) + Vec2{RollAround(Box.x), RollAround(Box.y)},
                      .Velocity = heading * Roll(Speed),
                      .Age = 0,
                      .Lifetime = std::max(Roll(Lifetime), ShortestDuration),
                      .Size = Roll(Size),
                      .Angle = Roll(Rotation),
                      .Spin = Roll(Spin),
                      .Tint = Colors.empty() ? Color::White() : Colors[RollIndex(Colors.size())],
                      .SpriteIndex = RollIndex(Sprites.size())};
    // Converted once, at birth, after which the particle no longer follows the emitter. Size takes
    // its scale from the emitter's x axis alone.
    if (WorldSpace) {
        particle.Position = emitter.Point(particle.Position);
        particle.Velocity = emitter.Vector(particle.Velocity);
        particle.Size *= Length(emitter.X);
        particle.Angle += AngleOf(emitter.X);
    }
    return particle;
}

void ParticleSystem::Move(Particle& particle, float elapsed) const {
    particle.Velocity += Gravity * elapsed;
    // Random kicks add up with the square root of their number, so scaling by the root of the time
    // keeps the scatter alike at different frame rates: 60 kicks of root 1/60 spread about as far
    // as one full kick.
    if (Turbulence != 0) particle.Velocity += Heading(RollAround(360)) * Turbulence * std::sqrt(elapsed);
    // Dividing cannot reverse the motion. With Drag 10 and a frame of 0.2 the velocity falls to a
    // third, whereas a factor of 1 - 2 would turn it round.
    particle.Velocity /= 1 + std::max(Drag, 0.f) * elapsed;
    particle.Position += particle.Velocity * elapsed;
    particle.Angle += particle.Spin * elapsed;
    particle.Age += elapsed;
}

Rect ParticleSystem::Bounds() const {
    if (_particles.empty()) return ToWorld({});
    const float growth = SizeOverLife.empty() ? 1 : std::ranges::max(SizeOverLife);
    Rect bounds{_particles[0].Position, _particles[0].Position};
    for (const Particle& particle : _particles) {
        // The whole size is taken to each side, which covers the corners of a turned square about
        // its centre, at about 0.71 of its size. The largest key of SizeOverLife bounds all the
        // values between keys.
        const float reach = particle.Size * growth + (Stretch > 0 ? Stretch * glm::length(particle.Velocity) : 0);
        bounds = bounds.Union(Rect::Around(particle.Position, Vec2(2 * reach)));
    }
    return WorldSpace ? bounds : ToWorld(bounds);
}

void ParticleSystem::Draw(Painter& painter) {
    Brush brush = WorldSpace ? WorldBrush(nullptr) : LocalBrush(nullptr);
    bool begun = false;
    for (const Particle& particle : _particles) {
        const Sprite* sprite = particle.SpriteIndex < Sprites.size() ? Sprites[particle.SpriteIndex].Get() : nullptr;
        // The flag makes the first particle begin the brush even when it has no sprite and so
        // matches the empty picture. After that, neighbours with the same sprite share one Begin.
        if (!std::exchange(begun, true) || sprite != brush.Picture) {
            brush.Picture = sprite;
            painter.Begin(brush);
        }
        const float age = particle.Age / particle.Lifetime;
        // Scaled so that the longer side is 1: a sprite of 2 by 1 gives (1, 0.5), and Size becomes
        // the length of its longer side.
        const Vec2 shape = sprite ? sprite->Size() / std::max(sprite->Size().x, sprite->Size().y) : Vec2(1);
        Vec2 size = shape * particle.Size * AtAge(SizeOverLife, age, 1.f);
        Vec2 up = Heading(particle.Angle);
        if (const float speed = glm::length(particle.Velocity); speed > 0 && (AlignToVelocity || Stretch > 0)) {
            up = particle.Velocity / speed;
            // A streak that is drawn lying down flies along its x.
            const bool wide = shape.x > shape.y;
            // Turns `up` a quarter counter-clockwise, which makes `right` below point along the
            // velocity; the stretch then goes to x.
            if (wide) up = {-up.y, up.x};
            size[wide ? 0 : 1] += Stretch * speed;
        }
        const Vec2 right(up.y, -up.x), pivot = sprite ? sprite->Pivot() : Vec2(0.5f);
        const Color tint = particle.Tint * AtAge(ColorOverLife, age, Color::White()) * DrawColor();
        const auto corner = [&](Vec2 uv) {
            // Measured from the pivot, so that the pivot lies on the particle's position and the
            // quad turns around it.
            const Vec2 offset = (uv - pivot) * size;
            return Vertex{particle.Position + right * offset.x + up * offset.y, uv, tint};
        };
        painter.Quad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
    }
}

}  // namespace Engine
