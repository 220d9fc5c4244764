/*
 * Looks the name up under each folder in order, so the earliest folder that has it wins; a set
 * replacement lends its own folders, and its own Replacement is not followed.
 */
#include "engine/widgets/pictures/SpriteAtlas.h"

#include "engine/render/Sprite.h"

namespace Engine {

Ref<Sprite> SpriteAtlas::Find(const std::string& name) const {
    for (const std::string& folder : Replacement ? Replacement->_folders : _folders) {
        if (const auto sprite = Assets::Find<Sprite>(folder + "/" + name)) return sprite;
    }
    return nullptr;
}

}  // namespace Engine
