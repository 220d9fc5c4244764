#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace Engine {

/// A small, fast generator whose sequence is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

    /// In [0, 1].
    float Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

    /// Both ends can be drawn.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// `max` is never drawn, unless it equals `min`.
    int Range(int min, int max);

    Vec2 InsideUnitCircle();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The stream that gameplay draws from. Whatever is only for show keeps a stream of its own.
class Random {
public:
    static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }
    static float Value() { return Stream().Value(); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }

private:
    static RandomStream& Stream();
};

}  // namespace Engine
