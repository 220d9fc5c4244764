/*
 * Rewrites a texture's pixels through an image in memory. Both resizers share Resize, which reads
 * the source once, asks a sampler for each new pixel and stores the result when all rows are done.
 * The rows may be split between threads; tinting is a plain pass on the calling thread.
 */
#include "core/cursors/TextureScale.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace Korvane::TextureScale {

namespace {

/// The source's colour at a point given as a share of its width and height.
using Sampler = Color (*)(const Image& source, Vec2 share);

Color SampleBilinear(const Image& source, Vec2 share) {
    const glm::ivec2 last(source.Width - 1, source.Height - 1);
    // Shrinking 4 pixels to 2, the second has share 0.5 and falls at 1.5, an even blend of pixels
    // 1 and 2.
    const Vec2 point = share * Vec2(last);
    const glm::ivec2 near(point);
    // On the last row or column, or a side of one pixel, the neighbour is the pixel itself, which
    // keeps the read inside the image.
    const glm::ivec2 far = glm::min(near + 1, last);
    const Vec2 blend = point - Vec2(near);
    const auto inRow = [&](int y) { return Lerp(source.At(near.x, y), source.At(far.x, y), blend.x); };
    return Lerp(inRow(near.y), inRow(far.y), blend.y);
}

Color SampleNearest(const Image& source, Vec2 share) {
    const glm::ivec2 pixel(share * Vec2(source.Width, source.Height));
    return source.At(pixel.x, pixel.y);
}

void Resize(Texture& tex, int newWidth, int newHeight, Sampler sample, int threads) {
    const Image source = tex.ReadPixels();
    Image result(std::max(newWidth, 1), std::max(newHeight, 1));
    const Vec2 size(result.Width, result.Height);
    const auto fillRows = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < result.Width; ++x) result.Set(x, y, sample(source, Vec2(x, y) / size));
        }
    };

    // hardware_concurrency() may return 0, and a slice needs at least one row, hence both limits.
    const int slices = std::clamp(threads, 1, result.Height);
    const int rows = result.Height / slices;
    std::vector<std::jthread> workers;
    workers.reserve(slices - 1);
    for (int i = 0; i < slices - 1; ++i) workers.emplace_back(fillRows, i * rows, (i + 1) * rows);
    // The calling thread takes the last slice with the remainder: 10 rows in 4 slices give three
    // workers 2 rows each and leave 4 here.
    fillRows((slices - 1) * rows, result.Height);
    // The workers write into result, so they must finish before it is moved away.
    for (std::jthread& worker : workers) worker.join();
    tex.SetPixels(std::move(result));
}

}  // namespace

void Bilinear(Texture& tex, int newWidth, int newHeight, bool useThreads) {
    const int threads = useThreads ? static_cast<int>(std::thread::hardware_concurrency()) : 1;
    Resize(tex, newWidth, newHeight, SampleBilinear, threads);
}

void Point(Texture& tex, int newWidth, int newHeight) { Resize(tex, newWidth, newHeight, SampleNearest, 1); }

void TintColor(Texture& tex, Color color) {
    Image image = tex.ReadPixels();
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) image.Set(x, y, image.At(x, y) * color);
    }
    tex.SetPixels(std::move(image));
}

}  // namespace Korvane::TextureScale
