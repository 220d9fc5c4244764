/*
 * Plays a random clip through the ship's own audio source when the ship is hit or its reactor
 * reports too little energy.
 */
#include "combat/ship/ShipSoundController.h"

#include "combat/equipment/EquipmentReactor.h"
#include "combat/ship/Ship.h"
#include "core/settings/UserSettings.h"
#include "core/utils/Utils.h"
#include "engine/audio/AudioSource.h"

namespace Korvane {

void ShipSoundController::Describe(Fields<ShipSoundController>& fields) {
    fields.Add("DamagClips", &ShipSoundController::DamagClips);
    fields.Add("NoEnergyClips", &ShipSoundController::NoEnergyClips);
}

void ShipSoundController::OnStart() {
    const auto ship = Object().Get<Ship>();
    _audioSource = ship->LocalAudioSource;
    ship->OnHitTakenSignal.AddListener(this, [this](float) { PlayOneOf(DamagClips); });
    // The reactor is read once, so one fitted after this point goes unheard.
    if (const auto reactor = ship->Reactor()) {
        reactor->OnEnergyNotEnoughtSignal.AddListener(this, [this] { PlayOneOf(NoEnergyClips); });
    }
}

void ShipSoundController::PlayOneOf(std::vector<SoundData>& clips) {
    const int count = static_cast<int>(clips.size());
    // Each draw is independent and may repeat a clip that failed validation. After as many draws
    // as there are clips it gives up silently; an empty list plays nothing.
    for (int attempt = 0; attempt < count; ++attempt) {
        SoundData& sound = clips[Utils::GetRandomIndex(count)];
        if (sound.Validate()) return _audioSource->PlayOneShot(sound.Clip, UserSettings::Instance().SoundVolume());
    }
}

}  // namespace Korvane
