#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ear. Of several, the one enabled last hears; with none, sounds are heard from the world's origin.
class AudioListener : public Component {
public:
    static Vec2 EarPosition();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
