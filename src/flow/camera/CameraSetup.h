#pragma once

#include "core/events/EventManager.h"

namespace Korvane {

/// Sizes the main camera so that the battlefield is equally wide on every screen.
class CameraAutoSize : public Component {
public:
    static constexpr int CreationOrder = -40;

    static void Describe(Fields<CameraAutoSize>& fields);

private:
    void OnCreate() override;

    float _horizontalResolution = 1920;
    float _pixelsPerUnit = 100;
};

/// Keeps the post-processing beside it as the player's settings have it.
class PostprocessingToggle : public Component, public IListener {
    void OnStart() override;
    void OnEvent(EVENT_TYPE type, Ref<Component> sender, const EventParam& param) override;

    Routine Switch(bool on);
};

/// Has the camera beside it draw the distortion effects without their distortion.
class Test : public Component {
    void OnCreate() override;
};

}  // namespace Korvane
