/*
 * Plays the clip when the event that OnClick or OnHover reports is the one chosen in Trigger.
 */
#include "ui/gamepad/BtnSound.h"

#include "core/audio/SoundPlayer.h"
#include "engine/audio/AudioClip.h"

namespace Korvane {

void BtnSound::Describe(Fields<BtnSound>& fields) {
    fields.Add("Clip", &BtnSound::Clip);
    fields.Add("Trigger", &BtnSound::Trigger);
}

void BtnSound::PlayOn(TriggerKind happened) const {
    if (happened == Trigger) SoundPlayer::Instance()->PlayUISound(Clip);
}

}  // namespace Korvane
