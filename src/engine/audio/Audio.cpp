#include "engine/audio/Audio.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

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
    /// How many of the first waiting clips have been opened, and so know their length. That needs no device.
    std::size_t Opened = 0;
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
    const auto start = std::chrono::steady_clock::now();
    const auto inTime = [&] { return std::chrono::steady_clock::now() - start < PreparingPerFrame; };
    // The device may still be opening, or there may be none. The clips are opened meanwhile, since a silent game
    // still plays them out, and wait for it to be decoded.
    if (!device) {
        for (; preparation.Opened < preparation.Waiting.size() && inTime(); ++preparation.Opened) {
            if (const Ref<AudioClip>& clip = preparation.Waiting[preparation.Opened]) clip->Length();
        }
        return;
    }
    while (!preparation.Waiting.empty() && inTime()) {
        const Ref<AudioClip> clip = preparation.Waiting.front();
        preparation.Waiting.pop_front();
        if (preparation.Opened > 0) --preparation.Opened;
        if (!clip || clip->Length() == 0 || clip->IsStreamed()) continue;
        try {
            device->Decoded(clip->File());
        } catch (const std::runtime_error& error) {
            clip->MarkDamaged(error.what());
        }
    }
}

/// The machine's sound device, handed over by the thread that opens it. Nothing waits for that thread: a sound server
/// that takes the connection and never answers must not keep the game from quitting.
class Handover {
public:
    void Give(std::unique_ptr<SoundDevice> device) {
        const std::lock_guard lock(_lock);
        _device = std::move(device);
        _given = true;
    }

    /// The device, or null if there is none, once the thread is done.
    std::optional<std::unique_ptr<SoundDevice>> Take() {
        const std::lock_guard lock(_lock);
        if (!_given) return std::nullopt;
        return std::move(_device);
    }

    /// A device that opens only after its game has ended is left to the process's end. Closing it would happen on the
    /// opening thread, perhaps while the process and the sound library are going down, and would clear the library's
    /// current context under whatever game came next.
    ~Handover() { static_cast<void>(_device.release()); }

private:
    std::mutex _lock;
    std::unique_ptr<SoundDevice> _device;
    bool _given = false;
};

struct Opening {
    std::shared_ptr<Handover> Speakers;
};

/// Threads still inside the sound library, of this game or of one before it.
std::atomic<int> OpeningThreads = 0;

void UseSpeakers(std::unique_ptr<SoundDevice> speakers) {
    Mixer& mixer = Mixer::Current();
    if (!mixer.Device()) mixer.SetDevice(std::move(speakers));
    if (!mixer.Device()) Log::Warning("There is no sound device: the game runs silent.");
}

}  // namespace

void Audio::OpenSpeakersMeanwhile() {
    auto& opening = State<Opening>().Speakers;
    if (opening || Mixer::Current().Device()) return;
    opening = std::make_shared<Handover>();
    // Nothing else speaks to the sound library until the device is handed over, in Update.
    ++OpeningThreads;
    std::thread([handover = opening] {
        handover->Give(SoundDevice::OpenSpeakers());
        --OpeningThreads;
    }).detach();
}

bool Audio::SpeakersStillOpening() { return OpeningThreads > 0; }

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
    if (opening) {
        if (auto speakers = opening->Take()) {
            UseSpeakers(std::move(*speakers));
            opening.reset();
        }
    }
    Mixer& mixer = Mixer::Current();
    PrepareNewClips(mixer.Device());
    mixer.Update(Time::UnscaledDelta());
}

}  // namespace Engine
