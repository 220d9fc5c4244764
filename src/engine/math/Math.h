/*
 * Supplies small helpers for scalars, angles, vectors, colours and upright rectangles, which
 * return new values and keep no state. Rotations and angle differences are in degrees; radians
 * serve only the trigonometric functions. Larger helpers build on smaller ones, so a change to
 * Clamp01, Share or Repeat reaches the blends and angle functions too.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float Pi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// `part` as a share of `whole`, and 0 of nothing.
constexpr float Share(float part, float whole) { return whole == 0 ? 0 : part / whole; }

/// Blends from `a` to `b`; `t` is held to [0, 1].
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Runs past the ends when `t` leaves [0, 1]: from 0 to 10 with 1.5 gives 15.
template <class T>
constexpr T LerpUnclamped(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

// The ends may come in either order: 7.5 between 10 and 0 gives 0.25. Equal ends give 0.
constexpr float InverseLerp(float a, float b, float value) { return Clamp01(Share(value - a, b - a)); }
// Stops at `to` instead of passing it: from 9 towards 10 by 3 gives 10. `step` must not be
// negative, or the bounds of the clamp would be reversed.
constexpr float MoveTowards(float from, float to, float step) { return from + std::clamp(to - from, -step, step); }

/// `value` wrapped into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

/// The shortest turn from one angle to another, in [-180, 180).
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }
// Takes the short way round, and the result is not wrapped: halfway from 350 to 10 is 360.
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float SquaredLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when `b` lies anticlockwise of `a`, negative when clockwise, and 0 when they are
// parallel.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{0, 0};
}

inline Vec2 ClampLength(Vec2 v, float most) { return Length(v) > most ? Normalized(v) * most : v; }

/// `v` turned anticlockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
    const float sin = std::sin(Radians(degrees));
    const float cos = std::cos(Radians(degrees));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

/// The angle of `v` from the x axis, anticlockwise, in degrees.
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // The shift binds tighter than the mask, so the green of 0xFF8000 is 0xFF80 & 255 = 128,
        // about 0.5.
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

/// An upright rectangle; y points up.
struct Rect {
    Vec2 Min{0, 0};
    Vec2 Max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }

    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    // Touching edges count as an overlap, although the Intersection is then empty.
    bool Overlaps(const Rect& o) const {
        return Min.x <= o.Max.x && o.Min.x <= Max.x && Min.y <= o.Max.y && o.Min.y <= Max.y;
    }

    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    // An empty rectangle still counts: extending the default one keeps the origin inside, so
    // bounds of points should start from the first point.
    Rect Including(Vec2 p) const { return {glm::min(Min, p), glm::max(Max, p)}; }
    Rect Union(const Rect& o) const { return {glm::min(Min, o.Min), glm::max(Max, o.Max)}; }
    // Rectangles that lie apart give a Min above Max, such as 2 and 1 for [0, 1] and [2, 3], which
    // IsEmpty reports.
    Rect Intersection(const Rect& o) const { return {glm::max(Min, o.Min), glm::min(Max, o.Max)}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
