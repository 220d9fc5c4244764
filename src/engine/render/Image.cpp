/*
 * Holds an RGBA picture in memory and turns pixel coordinates into byte positions, for reading,
 * changing and saving it as a PNG.
 */
#include "engine/render/Image.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/gpu/GpuVertex.h"

namespace Engine {

namespace {

std::size_t Offset(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.Width || y >= image.Height) throw std::out_of_range("pixel outside the image");
    // Rows follow each other without padding: in an image 10 wide, pixel (2, 1) starts at byte (1
    // * 10 + 2) * 4 = 48.
    return (static_cast<std::size_t>(y) * image.Width + x) * 4;
}

}  // namespace

// Pixels is declared after Width and Height, so its size comes from the clamped values, and a
// negative side gives an empty image.
Image::Image(int width, int height)
    : Width(std::max(width, 0)), Height(std::max(height, 0)), Pixels(std::size_t{4} * Width * Height) {}

Color Image::At(int x, int y) const {
    const std::size_t at = Offset(*this, x, y);
    const auto channel = [&](std::size_t i) { return static_cast<float>(Pixels[at + i]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Image::Set(int x, int y, Color color) {
    std::ranges::copy(PackTint({color.r, color.g, color.b, color.a}), &Pixels[Offset(*this, x, y)]);
}

void Image::WritePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), Width, Height, 4, Pixels.data(), Width * 4)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace Engine
