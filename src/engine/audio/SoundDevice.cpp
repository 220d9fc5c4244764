/*
 * Wraps OpenAL: opens the default output or a loopback device, makes its context current, and
 * caches short sounds by path as mono buffers. The al calls work on the current context, so
 * Activate has to succeed before a buffer or voice is made.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/SoundDevice.h"

#include <AL/alext.h>

#include <limits>

#include "engine/platform/PlatformError.h"

namespace Engine {

// The length is in seconds: 96000 samples at a rate of 48000 last 2 in mono and 1 in stereo.
SoundBuffer::SoundBuffer(std::span<const std::int16_t> samples, const SoundDecoder& format)
    : _length(static_cast<double>(samples.size()) / format.Channels() / format.SampleRate()) {
    alGenBuffers(1, &_id);
    alBufferData(_id, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.SampleRate());
}

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &_id); }

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    auto device = std::make_unique<SoundDevice>(Handle<ALCdevice, alcCloseDevice>(alcOpenDevice(nullptr)));
    // The sounds are mixed for plain stereo; filtering them for headphones only dulls them.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return device->Activate(attributes) ? std::move(device) : nullptr;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int sampleRate) {
    auto device = std::make_unique<SoundDevice>(Handle<ALCdevice, alcCloseDevice>(alcLoopbackOpenDeviceSOFT(nullptr)));
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    if (!device->Activate(attributes)) throw PlatformError("The sound library has no loopback device.");
    device->_loopback = true;
    return device;
}

bool SoundDevice::Activate(const ALCint* attributes) {
    if (_device) _context.reset(alcCreateContext(_device.get(), attributes));
    if (!_context || !alcMakeContextCurrent(_context.get())) return false;
    // The mixer has already worked distance into the gain, so OpenAL must not weaken the sound a
    // second time.
    alDistanceModel(AL_NONE);
    return true;
}

// A context cannot be destroyed while it is current. Members go in reverse order of declaration,
// so this runs after the cached buffers are deleted and before the device closes.
void SoundDevice::Release(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

void SoundDevice::Render(std::span<float> samples) {
    // OpenAL counts frames of one left and one right sample, so a span of 9600 floats is 4800
    // frames.
    alcRenderSamplesSOFT(_device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

const SoundBuffer& SoundDevice::Decoded(const std::filesystem::path& file) {
    if (auto found = _decoded.find(file); found != _decoded.end()) return found->second;
    SoundDecoder decoder(file, SoundDecoder::Layout::Mono);
    // An infinite length makes Read go on to the end of the file. The buffer is built inside the
    // map because it cannot be copied, and references to it stay valid as the map grows.
    return _decoded.try_emplace(file, decoder.Read(std::numeric_limits<double>::infinity()), decoder).first->second;
}

}  // namespace Engine
