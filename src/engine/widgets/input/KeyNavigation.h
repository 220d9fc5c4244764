#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Lets the arrow keys and the direction pad bring the focus to its object, while it is enabled and nothing covers it.
class KeyNavigation : public Component {
public:
    static void Describe(Fields<KeyNavigation>& fields);

    /// Where the focus goes from `from`, or begins when that cannot hold it. Null when there is nowhere to go.
    static Ref<SceneObject> Next(Ref<SceneObject> from, Vec2 direction);
    /// The uncovered control that is marked `First`, if any.
    static Ref<SceneObject> Preferred();
    /// Whether the object has a hit area on screen, or scrolled out of view, that no other covers, and no modal dialog
    /// shuts it out.
    static bool IsUncovered(const SceneObject& object);

    /// Takes the focus by itself when its screen opens under keys or pad.
    bool First = false;
    /// Neighbours to use instead of the nearest control that way.
    Ref<SceneObject> Up, Down, Left, Right;

    /// The least cosine between a direction and the way to a control that still counts as lying in that direction.
    virtual float DetectionAngle() const { return 0.1f; }

private:
    void OnCreate() override;
};

}  // namespace Engine
