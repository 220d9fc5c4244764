#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Math.h"

namespace Engine {

struct GpuVertex {
    Vec2 Position;
    Vec2 Uv;
    /// Premultiplied. Light that only adds is a colour with no alpha, so it needs no blend state of its own.
    std::array<std::uint8_t, 4> Tint;
    float Flash;
    /// A shaded material's own floats, in the order in which its shader names them. Sent with every vertex rather
    /// than once for a draw call, so that pieces which differ only in them still share one call.
    Vec4 Floats;
};

inline std::array<std::uint8_t, 4> PackTint(Vec4 premultiplied) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(value > 0 ? (value < 1 ? value * 255 + 0.5f : 255) : 0);
    };
    return {byte(premultiplied.x), byte(premultiplied.y), byte(premultiplied.z), byte(premultiplied.w)};
}

}  // namespace Engine
