#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes the audio source beside it swell and die away with the effect that it is part of.
class SoundFader : public Component {
public:
    static void Describe(Fields<SoundFader>& fields);

    float MaxVolume = 1;

private:
    void OnEnable() override { OnAfterFrame(); }
    void OnAfterFrame() override;
};

}  // namespace Engine
