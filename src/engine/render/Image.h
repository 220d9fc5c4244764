#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// Pixels in memory: RGBA bytes with straight alpha, top row first.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    Image() = default;
    /// Transparent.
    Image(int width, int height);

    /// From the top left. Throws outside the image.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    /// Throws when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;
};

}  // namespace Engine
