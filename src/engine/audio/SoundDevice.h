#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/SoundDecoder.h"
#include "engine/platform/Handle.h"

namespace Engine {

/// Samples that have been handed to the device.
class SoundBuffer {
public:
    SoundBuffer(std::span<const std::int16_t> samples, const SoundDecoder& format);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    ALuint Id() const { return _id; }
    double Length() const { return _length; }

private:
    ALuint _id = 0;
    double _length;
};

/// An open output device and the short sounds decoded for it. It must outlive its voices.
class SoundDevice {
public:
    /// Null if the machine has no sound.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    /// A device that mixes only when Render is called. Throws PlatformError if the library has none.
    static std::unique_ptr<SoundDevice> OpenLoopback(int sampleRate);

    explicit SoundDevice(Handle<ALCdevice, alcCloseDevice> device) : _device(std::move(device)) {}

    bool IsLoopback() const { return _loopback; }
    /// Fills the span with the loopback device's next samples, left and right interleaved.
    void Render(std::span<float> samples);

    /// The whole of a file, in mono, decoded on first use.
    const SoundBuffer& Decoded(const std::filesystem::path& file);

private:
    static void Release(ALCcontext* context);
    bool Activate(const ALCint* attributes);

    Handle<ALCdevice, alcCloseDevice> _device;
    Handle<ALCcontext, Release> _context;
    std::map<std::filesystem::path, SoundBuffer> _decoded;
    bool _loopback = false;
};

}  // namespace Engine
