#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/platform/Application.h"

namespace Korvane {

/// Shows the one of its objects that is meant for the platform that the game runs on, or else the default one.
class PlatformActivable : public Component {
public:
    struct Bind {
        static void Describe(Fields<Bind>& fields);

        HostPlatform Platform = HostPlatform::Linux;
        Ref<SceneObject> Target;
    };

    static void Describe(Fields<PlatformActivable>& fields);

private:
    void OnCreate() override;

    Ref<SceneObject> _default;
    std::vector<Bind> _binds;
};

}  // namespace Korvane
