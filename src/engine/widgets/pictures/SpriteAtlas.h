#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"

namespace Engine {

class Sprite;

/// A set of sprites that pictures choose from by their bare names.
class SpriteAtlas : public DataAsset {
public:
    static void Describe(Fields<SpriteAtlas>& fields) { fields.Add("Folders", &SpriteAtlas::_folders); }

    /// Null when none of the folders has it.
    Ref<Sprite> Find(const std::string& name) const;

    /// While set, answers in this atlas's place.
    Ref<SpriteAtlas> Replacement;

private:
    std::vector<std::string> _folders;
};

}  // namespace Engine
