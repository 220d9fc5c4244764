#pragma once

#include "core/Prelude.h"
#include "engine/render/Texture.h"

/// Resizes and tints textures that were made at run time, in place. A side is never made smaller than one pixel.
namespace Korvane::TextureScale {

void Bilinear(Texture& tex, int newWidth, int newHeight, bool useThreads);
/// Takes the nearest pixel, which is too little work to share between threads.
void Point(Texture& tex, int newWidth, int newHeight);
/// Multiplies every channel, alpha included.
void TintColor(Texture& tex, Color color);

}  // namespace Korvane::TextureScale
