#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// A WebM movie. One that is missing or damaged logs one error and has no length, so that whatever waits for its end
/// goes on at once.
class VideoClip : public Asset {
public:
    static constexpr const char* Extension = ".webm";

    /// Seconds.
    float Length() const { return _length; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Null for a silent movie.
    Ref<AudioClip> Sound() const { return _sound.get(); }

    const std::filesystem::path& File() const { return _file; }
    void MarkDamaged(const char* reason);

private:
    void Load() override;

    std::filesystem::path _file;
    float _length = 0;
    int _width = 0;
    int _height = 0;
    std::unique_ptr<AudioClip> _sound;
};

}  // namespace Engine
