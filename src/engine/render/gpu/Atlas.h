#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/SpriteIndex.h"
#include "engine/render/gpu/TexturePage.h"

namespace Engine {

/// The baked sprites' index and their pages. They never change, so one copy serves every game of the process.
struct Atlas {
    static Atlas& Get();

    std::shared_ptr<TexturePage> PageOf(const BakedSprite& sprite);

    /// Releases the pages that have gone undrawn the longest, while all together take more than their budget.
    void EndFrame();

    std::filesystem::path Folder;
    SpriteIndex Index;
    std::vector<std::shared_ptr<TexturePage>> Pages;  ///< Null until a sprite of the page is loaded.
    std::uint64_t Frame = 0;
};

}  // namespace Engine
