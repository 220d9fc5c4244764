#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <filesystem>

#include "engine/platform/Handle.h"

namespace Engine {

/// Decodes the sound or the picture of one media file, frame by frame. Only the two decoders include this header.
class MediaStream {
public:
    /// Throws std::runtime_error if the file cannot be read or has no such stream.
    MediaStream(const std::filesystem::path& file, AVMediaType type);

    const AVCodecContext& Codec() const { return *_codec; }
    /// Seconds.
    double Length() const;
    bool FileHas(AVMediaType type) const;

    /// The next frame, valid until the next call; null at the end. Throws std::runtime_error on damaged data.
    AVFrame* Next();
    /// When a frame of this stream is due, in seconds.
    double TimeOf(const AVFrame& frame) const;

    /// Reads to the end of the file without decoding, and tells when the last frame there is due.
    double SkimToEnd();

    /// Goes back or ahead to the last point, at or before this time, that decoding can start from.
    void Seek(double seconds);

private:
    Handle<AVFormatContext, avformat_close_input> _file;
    AVStream* _stream = nullptr;
    Handle<AVCodecContext, avcodec_free_context> _codec;
    Handle<AVPacket, av_packet_free> _packet{av_packet_alloc()};
    Handle<AVFrame, av_frame_free> _frame{av_frame_alloc()};
};

/// Passes on the result of an FFmpeg call, or throws std::runtime_error with its reason if it is a failure.
int CheckMedia(int result);

}  // namespace Engine
