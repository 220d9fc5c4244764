/*
 * Finds a clip's file when the asset loads, but opens it only once a length is asked for. The
 * cached length then also decides whether the clip is streamed.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundDecoder.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

constexpr float LongestDecodedClip = 8;

}  // namespace

void AudioClip::Load() {
    const auto file = ContentFiles::Locate(Path() + Extension);
    if (!file) throw ContentError(fmt::format("there is no sound \"{}\"", Path()));
    _file = *file;
}

float AudioClip::Length() const {
    if (!_length) {
        try {
            _length = static_cast<float>(SoundDecoder(_file, SoundDecoder::Layout::Mono).Length());
        } catch (const std::runtime_error& error) {
            MarkDamaged(error.what());
        }
    }
    return *_length;
}

bool AudioClip::IsStreamed() const { return Length() > LongestDecodedClip; }

void AudioClip::MarkDamaged(const char* reason) const {
    // A length of 0 also marks the clip as damaged, so a later report stays silent.
    if (_length != 0.f) Log::Error("{} cannot be played: {}", _file.string(), reason);
    _length = 0.f;
}

}  // namespace Engine
