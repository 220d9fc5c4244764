/*
 * Reads the sprite index on first use, makes each page when a sprite first asks for it, and
 * releases long-undrawn pages in EndFrame.
 */
#include "engine/render/gpu/Atlas.h"

#include "engine/content/ContentFiles.h"

namespace Engine {

namespace {

constexpr std::size_t BudgetBytes = std::size_t{96} << 20;
/// A page drawn this recently is part of what is on screen, and stays whatever the budget says.
constexpr std::uint64_t RecentFrames = 300;

}  // namespace

Atlas& Atlas::Get() {
    // If this throws, the static stays unset and the next call tries again.
    static Atlas atlas = [] {
        const auto index = ContentFiles::Locate(SpriteIndex::FileName);
        if (!index) throw ContentError("the baked sprites are missing");
        const auto folder = index->parent_path();
        Atlas read{folder, SpriteIndex::Read(folder), {}};
        read.Pages.resize(read.Index.Pages.size());
        return read;
    }();
    return atlas;
}

std::shared_ptr<TexturePage> Atlas::PageOf(const BakedSprite& sprite) {
    auto& page = Pages.at(sprite.Page);
    if (!page) {
        // The first sprite to ask settles the page's levels and repetition, so all sprites on a
        // page must agree on both.
        const auto [width, height] = Index.Pages[sprite.Page];
        page = std::make_shared<TexturePage>(width, height, sprite.Levels(), sprite.Repeats);
    }
    return page;
}

void Atlas::EndFrame() {
    ++Frame;
    std::size_t bytes = 0;
    TexturePage* oldest = nullptr;
    for (const auto& page : Pages) {
        if (!page || page->BytesInUse() == 0) continue;
        bytes += page->BytesInUse();
        if (!oldest || page->LastDrawnFrame < oldest->LastDrawnFrame) oldest = page.get();
    }
    // At most one page goes per call, so an excess shrinks over several frames. A page last drawn
    // in frame 100 may go from frame 401 on. It keeps its place in Pages, so those who share it
    // still hold the same object.
    if (bytes > BudgetBytes && oldest->LastDrawnFrame + RecentFrames < Frame) oldest->Release();
}

}  // namespace Engine
