#include "engine/render/ScreenFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/MaterialProgram.h"

namespace Engine {

namespace {

/// Blurring happens on a copy no wider than this, so it costs the same in any window.
constexpr int WorkingWidth = 200;
/// Blur radii are given in pixels of a copy this wide.
constexpr float ReferenceWidth = 135;

/// Offscreen targets. Slot 0 is left to captures; every halving of the picture takes one more after the last.
enum Slot { Full = 1, Near, NearSpare, Far, FarSpare, FirstHalving };

// Nine Gaussian weights in five fetches, by sampling between texels.
constexpr const char* GaussianSource = R"(
uniform vec2 uStep;
vec4 Pair(float distance) { return texture(uPage, vUv + uStep * distance) + texture(uPage, vUv - uStep * distance); }
vec4 Shade(vec2 uv, vec4 tint) {
    return vec4((texture(uPage, vUv) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703).rgb, 1.0);
})";

// Four fetches, each cut on its own, so that a thin bright shot is not averaged away and does not flicker.
constexpr const char* HighlightSource = R"(
uniform vec2 uStep;
uniform float uThreshold;
vec3 Highlight(vec2 offset) {
    vec3 color = texture(uPage, vUv + uStep * offset).rgb;
    return color * smoothstep(uThreshold, 1.0, max(color.r, max(color.g, color.b)));
}
vec4 Shade(vec2 uv, vec4 tint) {
    vec3 sum = Highlight(vec2(-1, -1)) + Highlight(vec2(1, -1)) + Highlight(vec2(-1, 1)) + Highlight(vec2(1, 1));
    return vec4(sum * 0.25, 1.0);
})";

constexpr const char* StretchSource = R"(
uniform vec4 uGain;
vec4 Shade(vec2 uv, vec4 tint) { return vec4(texture(uPage, vUv).rgb, 1.0) * uGain; })";

const ShaderProgram& Use(const char* source) {
    const ShaderProgram& program = Device::Get().Program(source, "of a screen filter");
    program.Use();
    return program;
}

/// Covers `to` with `from`, through the program in use.
void Cover(const ShaderProgram& program, const Surface& from, const Surface& to, Blend blend, Vec4 tint = Vec4(1),
           Vec4 floats = Vec4(0)) {
    program.Set("uView", Vec4(0.5f, 0.5f, 2, 2));
    program.Set("uRegion", Vec4(0, 0, 1, 1));
    const auto corner = [&](float x, float y) { return GpuVertex{{x, y}, {x, y}, PackTint(tint), 0, floats}; };
    const GpuVertex quad[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
    Device::Get().DrawInto(to);
    Device::Get().Draw(quad, from.Texture, blend);
}

/// Draws `from` over `to`: `gain` of its light is added, and `cover` of what was there is hidden.
void Stretch(const Surface& from, const Surface& to, float gain, float cover) {
    const ShaderProgram& program = Use(StretchSource);
    program.Set("uGain", Vec4(Vec3(gain), cover));
    Cover(program, from, to, Blend::Over);
}

Surface Scaled(int slot, const Surface& like, int divisor) {
    return Device::Get().Target(slot, like.Box.Width / divisor, like.Box.Height / divisor);
}

/// Halves the picture at least once, and until it is no wider than `width`.
Surface Shrink(Surface picture, int width) {
    int slot = FirstHalving;
    do {
        const Surface half = Scaled(slot++, picture, 2);
        Device::Get().Copy(picture, half);
        picture = half;
    } while (picture.Box.Width > width);
    return picture;
}

void Gaussian(const Surface& picture, int spareSlot, float radius) {
    const Surface spare = Scaled(spareSlot, picture, 1);
    const float step = radius / ReferenceWidth;
    const ShaderProgram& program = Use(GaussianSource);
    program.Set("uStep", Vec2(step, 0));
    Cover(program, picture, spare, Blend::Replace);
    program.Set("uStep", Vec2(0, step * Screen::Aspect()));
    Cover(program, spare, picture, Blend::Replace);
}

}  // namespace

void ScreenFilter::Blur(float spread) const {
    if (spread <= 0) return;
    const Surface small = Shrink(_picture, WorkingWidth);
    Gaussian(small, NearSpare, std::min(spread, 1.f));
    if (spread > 1) Gaussian(small, NearSpare, std::sqrt(spread * spread - 1));
    // Shrinking is itself a blur, so the first part of a fade is a cross-fade.
    const float share = std::min(spread * 2, 1.f);
    Stretch(small, _picture, share, share);
}

void ScreenFilter::Bloom(float threshold, float intensity) const {
    const Surface source = Shrink(_picture, 2 * WorkingWidth);
    const Surface glow = Scaled(Near, source, 2);
    const ShaderProgram& highlight = Use(HighlightSource);
    highlight.Set("uThreshold", std::min(threshold, 0.99f));
    highlight.Set("uStep", 0.5f / Vec2(source.Box.Width, source.Box.Height));
    Cover(highlight, source, glow, Blend::Replace);
    Gaussian(glow, NearSpare, 1);
    if (Screen::QualityLevel() > 0) {
        const Surface halo = Scaled(Far, glow, 3);
        Device::Get().Copy(glow, halo);
        Gaussian(halo, FarSpare, 3.5f);
        Stretch(halo, glow, 0.7f, 0.4f);
    }
    Stretch(glow, _picture, intensity, 0);
}

void ScreenFilter::DrawThrough(const Material& material) const {
    const Surface copy = Scaled(Full, _picture, 1);
    Device::Get().Copy(_picture, copy);
    const Color tint = material.Tint;
    Cover(UseProgramOf(material.Program.Get()), copy, _picture, Blend::Replace, {tint.r, tint.g, tint.b, tint.a},
          material.ShaderFloats());
}

}  // namespace Engine
