#pragma once

#include "core/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Korvane {

class Ship;

/// Runs the particles on its object while the ship above it is badly hurt.
class ShipDamageSmoke : public Component {
public:
    static void Describe(Fields<ShipDamageSmoke>& fields);

    /// The share of full health below which it shows.
    float Threshold = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Ship> _ship;
    Ref<ParticleSystem> _particles;
};

}  // namespace Korvane
