#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/SpriteIndex.h"

namespace Bake {

using Path = std::vector<Engine::BakedSprite::Point>;

/// Traces the solid islands of an RGBA picture (top row first) into few-cornered, counter-clockwise polygons, in
/// pixels from the bottom left. Glow, holes and specks are left out; a picture with nothing solid gives its frame.
std::vector<Path> TraceOutline(std::span<const std::uint8_t> rgba, int width, int height);

}  // namespace Bake
