#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// While it is enabled, a window that nobody has touched for `AfterSeconds` is drawn `FramesPerSecond` times a second
/// at most. For scenes that show only menus: the first input brings the full rate back.
class RestWhenIdle : public Component {
public:
    static void Describe(Fields<RestWhenIdle>& fields);

    int FramesPerSecond = 10;
    float AfterSeconds = 5;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
