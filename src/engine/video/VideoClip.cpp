/*
 * Loads a movie's length, size and sound track, and on failure marks the clip as damaged through a
 * length of 0.
 */
#include "engine/video/VideoClip.h"

#include "engine/platform/Log.h"
#include "engine/video/MovieDecoder.h"

namespace Engine {
namespace {

class SoundTrack : public AudioClip {
public:
    // Copies the file and length, so Load must have set both before. The movie is held by
    // reference and has to outlive the track, which it does as the track's owner.
    explicit SoundTrack(const VideoClip& movie) : _movie(movie) {
        _file = movie.File();
        _length = movie.Length();
    }

    std::string Path() const override { return _movie.Path(); }
    bool IsStreamed() const override { return true; }

private:
    const VideoClip& _movie;
};

}  // namespace

void VideoClip::Load() {
    const auto file = ContentFiles::Locate(Path() + Extension);
    if (!file) return MarkDamaged("There is no such file");
    _file = *file;
    try {
        // Comes first, so that a file cut short fails before its length and size are taken over.
        MovieDecoder::CheckComplete(_file);
        const MovieDecoder decoder(_file);
        _length = static_cast<float>(decoder.Length());
        _width = decoder.Width();
        _height = decoder.Height();
        if (decoder.HasSound()) _sound = std::make_unique<SoundTrack>(*this);
    } catch (const std::runtime_error& error) {
        MarkDamaged(error.what());
    }
}

void VideoClip::MarkDamaged(const char* reason) {
    Log::Error("The movie {}{} cannot be played: {}", Path(), Extension, reason);
    // MovieTexture checks for this before decoding, which also keeps it from reporting the same
    // damage again at each draw.
    _length = 0;
}

}  // namespace Engine
