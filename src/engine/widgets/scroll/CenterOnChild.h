#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Brings a child of the content to the middle of the scroll view at or above its object.
class CenterOnChild : public Component {
public:
    void CenterOn(const SceneObject& child);
    /// Centres the child that is nearest to the middle. It runs at the start and whenever the player lets go.
    virtual void Recenter();

protected:
    void OnStart() override;
};

}  // namespace Engine
