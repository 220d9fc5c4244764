#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

/// Reads the sound of a media file as 16-bit samples. Every member throws std::runtime_error on a damaged file.
class SoundDecoder {
public:
    enum class Layout { Mono, Stereo };

    SoundDecoder(const std::filesystem::path& file, Layout layout);
    ~SoundDecoder();

    double Length() const;
    int SampleRate() const;
    int Channels() const { return _channels; }

    /// About the next `seconds` of sound, channels interleaved. Empty at the end.
    std::vector<std::int16_t> Read(double seconds);
    void Seek(double seconds);

private:
    struct Source;

    std::unique_ptr<Source> _source;
    int _channels;
    double _skipUntil = 0;
};

}  // namespace Engine
