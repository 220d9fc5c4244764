#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Korvane {

/// A muzzle effect that replays the tweeners on its object at each launch.
class Sparkle : public Component {
public:
    static void Describe(Fields<Sparkle>& fields);

    virtual void Show();
    void DestroyOnFinish();
};

/// A muzzle effect that runs the particle systems on and below its object for a while.
class ParticleSparkle : public Sparkle {
public:
    static void Describe(Fields<ParticleSparkle>& fields);

    float ActiveDuration = 1;

    void Show() override;

private:
    std::vector<Ref<ParticleSystem>> _particles;
};

}  // namespace Korvane
