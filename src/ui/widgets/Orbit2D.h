#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Widget.h"

namespace Korvane {

/// An upright widget that circles a pivot, passing behind its neighbours on the far, upper half of the orbit.
class Orbit2D : public Component {
public:
    static void Describe(Fields<Orbit2D>& fields);

    Ref<SceneObject> PivotObject;
    /// Degrees a second.
    float Speed = 1;
    int InitialDepth = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Widget> _widget;
};

}  // namespace Korvane
