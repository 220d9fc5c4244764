#include "AtlasPacker.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>

namespace Bake {

using Engine::BakedSprite;
using Engine::SpriteIndex;

namespace {

/// The largest texture that OpenGL ES 3.0 promises.
constexpr int PageSide = 2048;
/// Places are counted in blocks, which keeps the smaller levels of a tile on whole pixels.
constexpr int Block = BakedSprite::Margin;

using Group = std::vector<NamedSprite*>;

/// What every level or every screen shows goes together; a sky, a fleet, a boss or a screen has pages of its own,
/// loaded only where it appears.
std::string GroupName(const std::string& sprite) {
    const auto firstSlash = sprite.find('/');
    const std::string top = sprite.substr(0, firstSlash);
    const auto secondSlash = sprite.find('/', firstSlash + 1);
    const std::string folder = secondSlash == std::string::npos ? top : sprite.substr(0, secondSlash);
    for (const char* common : {"Effects", "Shots", "Pickups", "Ship"}) {
        if (top == common) return "Battle";
    }
    for (const char* common : {"UI", "UI/Icons", "UI/Hud", "Icons"}) {
        if (folder == common) return "Interface";
    }
    return top == "Sky" || top == "Enemies" || top == "Bosses" || top == "UI" ? folder : top;
}

bool NeedsOwnPage(const BakedSprite& sprite) {
    return sprite.Repeats || sprite.TileWidth() > PageSide || sprite.TileHeight() > PageSide ||
           sprite.TileWidth() * sprite.TileHeight() > PageSide * PageSide / 4;
}

/// Adds a page, no larger than it has to be, with as many of the sprites as fit. Returns the others.
Group FillPage(const Group& group, SpriteIndex& index) {
    std::vector<stbrp_rect> rects(group.size());
    for (std::size_t i = 0; i < group.size(); ++i) {
        rects[i].w = group[i]->Baked.TileWidth() / Block;
        rects[i].h = group[i]->Baked.TileHeight() / Block;
    }
    constexpr int Side = PageSide / Block;
    std::vector<stbrp_node> nodes(Side);
    stbrp_context packer;
    stbrp_init_target(&packer, Side, Side, nodes.data(), Side);
    stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));

    SpriteIndex::PageSize page;
    Group rest;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (!rects[i].was_packed) {
            rest.push_back(group[i]);
            continue;
        }
        BakedSprite& sprite = group[i]->Baked;
        sprite.Page = static_cast<int>(index.Pages.size());
        sprite.X = rects[i].x * Block;
        sprite.Y = rects[i].y * Block;
        page.Width = std::max(page.Width, sprite.X + sprite.TileWidth());
        page.Height = std::max(page.Height, sprite.Y + sprite.TileHeight());
    }
    index.Pages.push_back(page);
    return rest;
}

}  // namespace

SpriteIndex PackAtlases(std::vector<NamedSprite> sprites) {
    SpriteIndex index;
    std::map<std::string, Group> groups;
    for (NamedSprite& sprite : sprites) {
        if (NeedsOwnPage(sprite.Baked)) {
            sprite.Baked.Page = static_cast<int>(index.Pages.size());
            index.Pages.push_back({sprite.Baked.TileWidth(), sprite.Baked.TileHeight()});
        } else {
            groups[GroupName(sprite.Name)].push_back(&sprite);
        }
    }
    for (auto& [name, group] : groups) {
        while (!group.empty()) group = FillPage(group, index);
    }
    for (const NamedSprite& sprite : sprites) index.Sprites[sprite.Name] = sprite.Baked.Format();
    return index;
}

}  // namespace Bake
