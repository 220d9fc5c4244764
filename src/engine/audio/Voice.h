#pragma once

#include <deque>
#include <filesystem>
#include <memory>

#include "engine/audio/SoundDevice.h"

namespace Engine {

/// How a sound reaches the ear at one moment.
struct VoiceMix {
    float Gain = 1;
    float Pan = 0;  ///< -1 left to 1 right
    float Pitch = 1;
    bool Loop = false;
};

/// One sound being heard through the device, from a decoded buffer or streamed from its file.
class Voice {
public:
    Voice(const SoundBuffer& buffer, double from);
    Voice(std::unique_ptr<SoundDecoder> stream, double from);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Starts the voice, and afterwards keeps it fed. Throws std::runtime_error when a stream turns out damaged.
    void Update(const VoiceMix& mix);
    /// Falls silent without a click, which takes the device a moment.
    void Mute();

    bool IsSounding() const;
    /// Seconds into the sound that the device has reached.
    double Position() const;

private:
    void FeedStream(bool loop);
    int Read(ALenum property) const;

    ALuint _source = 0;
    bool _started = false;

    std::unique_ptr<SoundDecoder> _stream;
    std::deque<SoundBuffer> _queued;
    double _queueStart = 0;
};

}  // namespace Engine
