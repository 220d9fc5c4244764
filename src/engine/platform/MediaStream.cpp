/*
 * Opens a media file through FFmpeg, picks one stream of the wanted type and hands out its decoded
 * frames one at a time. The constructor sets up the demuxer and the decoder, and Next moves
 * packets from the one to the other until a frame comes out. Next, SkimToEnd and Seek share the
 * file's single read position, so after SkimToEnd a Seek is needed before Next can read more.
 */
#include "engine/platform/MediaStream.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Engine {

int CheckMedia(int result) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(reason);
}

MediaStream::MediaStream(const std::filesystem::path& file, AVMediaType type) {
    av_log_set_level(AV_LOG_QUIET);

    AVFormatContext* opened = nullptr;
    CheckMedia(avformat_open_input(&opened, std::filesystem::absolute(file).c_str(), nullptr, nullptr));
    // On failure avformat_open_input frees the context itself, so ownership is taken only after
    // the check.
    _file.reset(opened);
    CheckMedia(avformat_find_stream_info(opened, nullptr));

    const AVCodec* decoder = nullptr;
    _stream = opened->streams[CheckMedia(av_find_best_stream(opened, type, -1, -1, &decoder, 0))];
    for (AVStream* other : std::span(opened->streams, opened->nb_streams)) {
        if (other != _stream) other->discard = AVDISCARD_ALL;
    }

    _codec.reset(avcodec_alloc_context3(decoder));
    if (!_codec || !_packet || !_frame) throw std::bad_alloc();
    CheckMedia(avcodec_parameters_to_context(_codec.get(), _stream->codecpar));
    _codec->pkt_timebase = _stream->time_base;
    CheckMedia(avcodec_open2(_codec.get(), decoder, nullptr));
    // An unknown duration is AV_NOPTS_VALUE, which is negative, so it is refused here too.
    if (Length() <= 0) throw std::runtime_error("It has no length");
}

double MediaStream::Length() const { return static_cast<double>(_file->duration) / AV_TIME_BASE; }

bool MediaStream::FileHas(AVMediaType type) const {
    return av_find_best_stream(_file.get(), type, -1, -1, nullptr, 0) >= 0;
}

AVFrame* MediaStream::Next() {
    while (true) {
        const int received = avcodec_receive_frame(_codec.get(), _frame.get());
        if (received == AVERROR_EOF) return nullptr;
        // EAGAIN means that the decoder wants more input. It is the one result that goes on to
        // read a packet.
        if (received != AVERROR(EAGAIN)) {
            CheckMedia(received);
            return _frame.get();
        }

        av_packet_unref(_packet.get());
        if (const int read = av_read_frame(_file.get(), _packet.get()); read == AVERROR_EOF) {
            // A null packet starts draining: the frames still held inside the decoder come out
            // first, then receiving reports the end.
            CheckMedia(avcodec_send_packet(_codec.get(), nullptr));
        } else if (CheckMedia(read); _packet->stream_index == _stream->index) {
            CheckMedia(avcodec_send_packet(_codec.get(), _packet.get()));
        }
    }
}

double MediaStream::TimeOf(const AVFrame& frame) const {
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(_stream->time_base);
}

double MediaStream::SkimToEnd() {
    int64_t last = 0;
    for (av_packet_unref(_packet.get()); av_read_frame(_file.get(), _packet.get()) >= 0;
         av_packet_unref(_packet.get())) {
        // Packets come in decoding order, so the last one read need not be the latest shown. A
        // missing pts is the lowest int64_t and never wins.
        if (_packet->stream_index == _stream->index) last = std::max(last, _packet->pts);
    }
    return static_cast<double>(last) * av_q2d(_stream->time_base);
}

void MediaStream::Seek(double seconds) {
    const auto timestamp = static_cast<int64_t>(seconds / av_q2d(_stream->time_base));
    CheckMedia(av_seek_frame(_file.get(), _stream->index, timestamp, AVSEEK_FLAG_BACKWARD));
    // Drops frames buffered from the old position and ends draining, so that decoding can resume
    // even after the end was reached.
    avcodec_flush_buffers(_codec.get());
}

}  // namespace Engine
