#include "engine/audio/Audio.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <future>
#include <iterator>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

/// What each frame may spend on getting new clips ready.
constexpr std::chrono::microseconds PreparingPerFrame{1500};

struct ClipPreparation {
    std::size_t LoadsSeen = 0;
    std::deque<Ref<AudioClip>> Waiting;
};

/// Opens the clips that content has named since the last frame, and decodes the short ones, a few each frame: so a
/// sound costs nothing extra when it is first heard. One needed sooner is made ready then, as it always was.
void PrepareNewClips(SoundDevice* device) {
    ClipPreparation& preparation = State<ClipPreparation>();
    if (const std::size_t loads = Assets::LoadCount(); loads != preparation.LoadsSeen) {
        std::ranges::move(Assets::LoadedSince<AudioClip>(preparation.LoadsSeen),
                          std::back_inserter(preparation.Waiting));
        preparation.LoadsSeen = loads;
    }
    // The device may still be opening: the clips wait for it rather than go unprepared.
    if (!device) return;
    const auto start = std::chrono::steady_clock::now();
    while (!preparation.Waiting.empty() && std::chrono::steady_clock::now() - start < PreparingPerFrame) {
        const Ref<AudioClip> clip = preparation.Waiting.front();
        preparation.Waiting.pop_front();
        if (!clip || clip->Length() == 0 || clip->IsStreamed()) continue;
        try {
            device->Decoded(clip->File());
        } catch (const std::runtime_error& error) {
            clip->MarkDamaged(error.what());
        }
    }
}

/// The machine's sound device, being opened on a thread of its own.
struct Opening {
    std::future<std::unique_ptr<SoundDevice>> Speakers;
};

void UseSpeakers(std::unique_ptr<SoundDevice> speakers) {
    Mixer& mixer = Mixer::Current();
    if (!mixer.Device()) mixer.SetDevice(std::move(speakers));
    if (!mixer.Device()) Log::Warning("There is no sound device: the game runs silent.");
}

}  // namespace

void Audio::OpenSpeakersMeanwhile() {
    auto& opening = State<Opening>().Speakers;
    if (opening.valid() || Mixer::Current().Device()) return;
    // Nothing else speaks to the sound library until the device is handed over, in Update.
    opening = std::async(std::launch::async, &SoundDevice::OpenSpeakers);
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

void Audio::Update() {
    auto& opening = State<Opening>().Speakers;
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        UseSpeakers(opening.get());
    }
    Mixer& mixer = Mixer::Current();
    PrepareNewClips(mixer.Device());
    mixer.Update(Time::UnscaledDelta());
}

}  // namespace Engine
