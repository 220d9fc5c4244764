#pragma once

#include "core/audio/SoundPlayer.h"
#include "engine/widgets/InterfaceRoot.h"

namespace Korvane {

/// Plays the sounds of the controls under the interface root on its object.
class InterfaceSounds : public Component {
private:
    void OnCreate() override {
        Object().Get<InterfaceRoot>()->SoundWanted.AddListener(
            this, [](Ref<AudioClip> clip) { SoundPlayer::Instance()->PlayUISound(clip); });
    }
};

}  // namespace Korvane
