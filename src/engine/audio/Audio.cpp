#include "engine/audio/Audio.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/Mixer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace Engine {

void Audio::OpenSpeakers() {
    Mixer& mixer = Mixer::Current();
    if (!mixer.Device()) mixer.SetDevice(SoundDevice::OpenSpeakers());
    if (!mixer.Device()) Log::Warning("There is no sound device: the game runs silent.");
}

void Audio::OpenLoopback() {
    Mixer& mixer = Mixer::Current();
    if (!mixer.Device()) mixer.SetDevice(SoundDevice::OpenLoopback(LoopbackRate));
}

std::vector<float> Audio::Listen(float seconds) {
    SoundDevice* device = Mixer::Current().Device();
    if (!device || !device->IsLoopback()) throw std::logic_error("only the loopback device can be listened to");
    std::vector<float> samples(2 * std::lround(seconds * LoopbackRate));
    device->Render(samples);
    return samples;
}

std::vector<std::string> Audio::PlayingClips() {
    std::vector<std::string> paths;
    for (const auto& playback : Mixer::Current().Playbacks()) {
        if (playback->Stage == PlaybackStage::Playing && playback->Clip) paths.push_back(playback->Clip->Path());
    }
    return paths;
}

void Audio::Update() { Mixer::Current().Update(Time::UnscaledDelta()); }

}  // namespace Engine
