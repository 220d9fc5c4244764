#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include <cmath>

namespace Engine {
namespace {

// Two seconds are kept ahead, so that music plays on through a scene load.
constexpr double ChunkSeconds = 0.25;
constexpr size_t ChunksAhead = 8;

/// Where a pair of speakers stands, in radians to either side.
constexpr float SpeakerAngle = 0.52f;

}  // namespace

Voice::Voice(const SoundBuffer& buffer, double from) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer.Id()));
    alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(from));
}

Voice::Voice(std::unique_ptr<SoundDecoder> stream, double from) : _stream(std::move(stream)), _queueStart(from) {
    if (from > 0) _stream->Seek(from);
    alGenSources(1, &_source);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() { alDeleteSources(1, &_source); }

void Voice::Update(const VoiceMix& mix) {
    alSourcef(_source, AL_GAIN, mix.Gain);
    alSourcef(_source, AL_PITCH, mix.Pitch);
    alSource3f(_source, AL_POSITION, std::sin(mix.Pan * SpeakerAngle), 0, -std::cos(mix.Pan * SpeakerAngle));
    if (_stream) {
        FeedStream(mix.Loop);
    } else {
        alSourcei(_source, AL_LOOPING, mix.Loop);
        if (!_started) alSourcePlay(_source);
    }
    _started = true;
}

void Voice::FeedStream(bool loop) {
    // Read first: a source that runs dry in the meantime would be restarted with chunks that it has already played.
    const bool ranDry = !IsSounding();
    for (int played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(_source, 1, &id);
        _queueStart += _queued.front().Length();
        _queued.pop_front();
    }
    while (_queued.size() < ChunksAhead) {
        auto samples = _stream->Read(ChunkSeconds);
        if (samples.empty() && loop) {
            _stream->Seek(0);
            samples = _stream->Read(ChunkSeconds);
        }
        if (samples.empty()) break;
        const ALuint id = _queued.emplace_back(samples, *_stream).Id();
        alSourceQueueBuffers(_source, 1, &id);
    }
    if (ranDry && !_queued.empty()) alSourcePlay(_source);
}

void Voice::Mute() { alSourcef(_source, AL_GAIN, 0); }

bool Voice::IsSounding() const { return Read(AL_SOURCE_STATE) == AL_PLAYING; }

double Voice::Position() const {
    float offset = 0;
    alGetSourcef(_source, AL_SEC_OFFSET, &offset);
    return _queueStart + offset;
}

int Voice::Read(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

}  // namespace Engine
