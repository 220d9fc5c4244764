/*
 * Keeps the clips by name in shared state, and plays one at a world position through a short-lived
 * scene object. Playing by name passes the clip's repeat limit first, then hands over to the
 * overload for clips, which has no such limit.
 */
#include "core/audio/NetworkSoundPlayer.h"

#include <map>

#include "core/audio/SoundData.h"
#include "core/settings/UserSettings.h"
#include "engine/audio/AudioSource.h"

namespace Korvane {
namespace {

constexpr float HearingDistance = 50;

using SoundsByName = std::map<std::string, SoundData, std::less<>>;

SoundsByName& LoadedSounds() {
    // An empty map counts as not loaded, so loading is tried again for as long as no clip is
    // found.
    if (State<SoundsByName>().empty()) NetworkSoundPlayer::LoadSounds();
    return State<SoundsByName>();
}

}  // namespace

void NetworkSoundPlayer::OnCreate() {
    BecomeInstance();
    LoadedSounds();
}

void NetworkSoundPlayer::LoadSounds() {
    for (const auto& clip : Assets::LoadAll<AudioClip>("Sounds")) {
        // An entry that already exists is kept along with its running wait, so loading twice
        // resets nothing.
        State<SoundsByName>().try_emplace(clip->Name(), SoundThreshold, clip);
    }
}

void NetworkSoundPlayer::PlayAt(std::string_view clipName, Vec2 worldPos) {
    SoundsByName& sounds = LoadedSounds();
    const auto sound = sounds.find(clipName);
    if (sound != sounds.end() && sound->second.Validate()) PlayAt(sound->second.Clip, worldPos);
}

void NetworkSoundPlayer::PlayAt(Ref<AudioClip> clip, Vec2 worldPos) {
    const float volume = UserSettings::Instance().SoundVolume();
    if (volume <= 0) return;

    const auto object = SceneObject::Create(clip->Name());
    object->SetPosition(worldPos);
    const auto source = object->Add<AudioSource>();
    source->Volume = volume;
    source->SpatialBlend = 1;
    source->MaxDistance = HearingDistance;
    source->PlayOneShot(clip);
    object->DestroyAfter(clip->Length());
}

}  // namespace Korvane
