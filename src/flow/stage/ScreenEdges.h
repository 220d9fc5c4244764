#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Puts four borders around the screen, whatever its shape, and has them follow the camera.
class ShipBordersSetter : public Component {
public:
    static void Describe(Fields<ShipBordersSetter>& fields);

private:
    void OnStart() override;

    float _offset = 0;
    Ref<SceneObject> _upBorder;
    Ref<SceneObject> _downBorder;
    Ref<SceneObject> _leftBorder;
    Ref<SceneObject> _rightBorder;
};

/// Hangs its object on the middle of the screen's top edge.
class SpawnerActivationTriggerSetter : public Component {
public:
    static void Describe(Fields<SpawnerActivationTriggerSetter>& fields);

private:
    void OnStart() override;

    float _offset = 0;
};

/// Moves a border sideways by as much as the camera can lean.
class ShipBorderAdapter : public Component {
public:
    static void Describe(Fields<ShipBorderAdapter>& fields);

    Vec2 DefaultPosition{0, 0};

    void SetDefaultFromCurrentValue() { DefaultPosition = Object().Position(); }
    void ResetDefault() { Object().SetPosition(DefaultPosition); }
    void AdaptToCamera();

private:
    void OnStart() override { AdaptToCamera(); }
};

/// Marks the borders that remove what leaves the battlefield.
class DeathBorderController : public Component {};

}  // namespace Korvane
