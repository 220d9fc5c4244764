#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/platform/Application.h"
#include "engine/widgets/pictures/SpriteAtlas.h"

namespace Korvane {

/// Points the atlas of the pad's button icons at the set that suits the running platform.
class GamepadAtlasProvider : public Component {
public:
    /// Before the pictures that look their sprites up in that atlas.
    static constexpr int CreationOrder = -50;

    struct Bind {
        static void Describe(Fields<Bind>& fields);

        HostPlatform Platform = HostPlatform::Linux;
        Ref<SpriteAtlas> Atlas;
    };

    static void Describe(Fields<GamepadAtlasProvider>& fields);

private:
    void OnCreate() override;

    Ref<SpriteAtlas> _refAtlas;
    Ref<SpriteAtlas> _defaultAtlas;
    std::vector<Bind> _binds;
};

}  // namespace Korvane
