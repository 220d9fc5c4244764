#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Korvane {

class Ship;

/// Shifts the layers of the sky against the ship's sideways movement, the nearer ones further.
class ParallaxController : public Component {
public:
    struct ParallaxLayer {
        static void Describe(Fields<ParallaxLayer>& fields);

        Ref<SceneObject> Target;
        /// How far it travels while the ship crosses from wall to wall.
        float MoveWidth = 0;
        float MinX = 0;
    };

    /// After the walls have been put in their places.
    static constexpr int CreationOrder = 10;

    static void Describe(Fields<ParallaxController>& fields);

    std::vector<ParallaxLayer> Layers;
    /// Left out, these are the walls of the level that the sky is used in.
    Ref<Collider> LeftBorder;
    Ref<Collider> RightBorder;
    Ref<Ship> Target;

private:
    void OnStart() override;
    void OnAfterFrame() override;

    float _minPlayerX = 0;
    float _playerMoveWidth = 0;
};

}  // namespace Korvane
