#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/services/ComponentSingleton.h"
#include "engine/render/Sprite.h"

namespace Korvane {

/// Authored sprites by name, for the whole game.
class SpritesManager : public Component, public TemplateSingleton<SpritesManager> {
public:
    static void Describe(Fields<SpritesManager>& fields) { fields.Add("DebugList", &SpritesManager::DebugList); }

    /// Null for an unknown name. Of two with one name, the first listed.
    Ref<Sprite> GetSprite(const std::string& spriteName) const {
        const auto sprite = Sprites.find(spriteName);
        return sprite == Sprites.end() ? nullptr : sprite->second;
    }

    std::map<std::string, Ref<Sprite>> Sprites;
    std::vector<Ref<Sprite>> DebugList;

private:
    void OnCreate() override {
        Object().KeepAcrossScenes();
        for (const auto& sprite : DebugList) Sprites.try_emplace(sprite->Name(), sprite);
    }
};

}  // namespace Korvane
