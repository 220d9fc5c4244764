#pragma once

#include "core/Prelude.h"

namespace Engine {
class AudioSource;
}

namespace Korvane {

/// The flash that a revived ship comes back through.
class Warper : public Component {
public:
    static void Describe(Fields<Warper>& fields);
    static Ref<Warper> Create(Ref<Template> original, Vec2 worldPoint);

    Signal<> OnAppearedSignal;

private:
    void OnStart() override;

    float _appearDelay = 0;
    Ref<AudioSource> _sound;
};

}  // namespace Korvane
