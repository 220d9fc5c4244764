#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteIndex.h"

namespace Bake {

struct NamedSprite {
    std::string Name;
    Engine::BakedSprite Baked;
};

/// Gives every sprite its page and place. Sprites that are seen together share a page, so that they draw together.
Engine::SpriteIndex PackAtlases(std::vector<NamedSprite> sprites);

}  // namespace Bake
