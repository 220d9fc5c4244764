/*
 * Decodes the audio of a media file with FFmpeg into interleaved 16-bit samples, at the file's own
 * rate and in mono or stereo. MediaStream supplies decoded frames, swresample converts them to the
 * chosen layout, and Read gathers them until it has enough. Seek moves the stream and notes the
 * time, and later reads drop the frames that come before it.
 */
#include "engine/audio/SoundDecoder.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <stdexcept>

#include "engine/platform/MediaStream.h"

namespace Engine {

struct SoundDecoder::Source {
    MediaStream Stream;
    Handle<SwrContext, swr_free> Converter{swr_alloc()};
    Handle<AVFrame, av_frame_free> Converted{av_frame_alloc()};

    explicit Source(const std::filesystem::path& file) : Stream(file, AVMEDIA_TYPE_AUDIO) {
        if (!Converter || !Converted) throw std::bad_alloc();
        if (Stream.Codec().sample_rate <= 0) throw std::runtime_error("It has no sample rate");
    }
};

SoundDecoder::SoundDecoder(const std::filesystem::path& file, Layout layout)
    : _source(std::make_unique<Source>(file)), _channels(layout == Layout::Mono ? 1 : 2) {}

SoundDecoder::~SoundDecoder() = default;

double SoundDecoder::Length() const { return _source->Stream.Length(); }
int SoundDecoder::SampleRate() const { return _source->Stream.Codec().sample_rate; }

std::vector<std::int16_t> SoundDecoder::Read(double seconds) {
    std::vector<std::int16_t> samples;
    AVFrame& converted = *_source->Converted;
    // Frames are appended whole, so the result can run over. A quarter second of stereo at 48000
    // asks for 24000 values; frames of 1024 samples a channel give 24576.
    while (static_cast<double>(samples.size()) < seconds * SampleRate() * _channels) {
        AVFrame* frame = _source->Stream.Next();
        if (!frame) break;
        if (_skipUntil > 0 && _source->Stream.TimeOf(*frame) < _skipUntil) continue;

        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            // Such a frame tells only how many channels it has, and the converter needs to know
            // which they are.
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        }
        // The frame is reused. Unreferencing releases the previous samples and resets the fields,
        // so layout, format and rate must be set again before each conversion.
        av_frame_unref(&converted);
        av_channel_layout_default(&converted.ch_layout, _channels);
        converted.format = AV_SAMPLE_FMT_S16;
        converted.sample_rate = SampleRate();
        CheckMedia(swr_convert_frame(_source->Converter.get(), &converted, frame));

        const auto* first = reinterpret_cast<const std::int16_t*>(converted.data[0]);
        samples.insert(samples.end(), first, first + static_cast<std::ptrdiff_t>(converted.nb_samples) * _channels);
    }
    return samples;
}

void SoundDecoder::Seek(double seconds) {
    _source->Stream.Seek(seconds);
    _skipUntil = seconds;
}

}  // namespace Engine
