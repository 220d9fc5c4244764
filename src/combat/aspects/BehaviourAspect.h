#pragma once

#include "core/elements/SceneElementBase.h"

namespace Korvane {

/// A piece of movement or aiming that its owner can switch on and off.
class BehaviourAspect : public NetworkSceneElementBase {
public:
    virtual void SetActive(bool isActive) { SetEnabled(isActive); }

protected:
    void OnStart() override { SetActive(true); }
};

}  // namespace Korvane
