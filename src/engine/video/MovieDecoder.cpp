/*
 * Decodes a movie's pictures in order and converts the current one to RGBA. Source holds two
 * frames: the one shown and the one after it, whose time tells when to move on. AdvanceTo shifts
 * them forward, and Picture converts the shown one, so AdvanceTo has to come first.
 */
#include "engine/video/MovieDecoder.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <stdexcept>

#include "engine/platform/MediaStream.h"

namespace Engine {
namespace {

using Frame = Handle<AVFrame, av_frame_free>;

/// Going further ahead than this, in seconds, is quicker by seeking than by decoding every picture on the way.
constexpr double LongJump = 2;
constexpr double LongestLastPicture = 1.5;

}  // namespace

struct MovieDecoder::Source {
    // Has to stay the first member, because the initializers of the size and of the first upcoming
    // picture read from it.
    MediaStream Stream;
    int Width;
    int Height;
    Frame Shown;
    // Belongs to the stream, and is null once there are no more pictures.
    AVFrame* Upcoming;
    Handle<SwsContext, sws_freeContext> Converter;
    Frame Converted{av_frame_alloc()};

    explicit Source(const std::filesystem::path& file)
        : Stream(file, AVMEDIA_TYPE_VIDEO),
          Width(Stream.Codec().width),
          Height(Stream.Codec().height),
          Upcoming(Stream.Next()) {
        if (!Converted) throw std::bad_alloc();
        if (!Upcoming || Width <= 0 || Height <= 0) throw std::runtime_error("It has no pictures");
    }
};

void MovieDecoder::CheckComplete(const std::filesystem::path& file) {
    MediaStream stream(file, AVMEDIA_TYPE_VIDEO);
    // The last picture may begin well before the end. For a length of 10, a skim that ends at 8.6
    // passes, as 10.1 is not below 10, while 8.2 gives 9.7 and throws.
    if (stream.SkimToEnd() + LongestLastPicture < stream.Length()) throw std::runtime_error("It is cut short");
}

MovieDecoder::MovieDecoder(const std::filesystem::path& file) : _source(std::make_unique<Source>(file)) {}
// Defined here because destroying the pointer needs the complete Source.
MovieDecoder::~MovieDecoder() = default;

double MovieDecoder::Length() const { return _source->Stream.Length(); }
bool MovieDecoder::HasSound() const { return _source->Stream.FileHas(AVMEDIA_TYPE_AUDIO); }
int MovieDecoder::Width() const { return _source->Width; }
int MovieDecoder::Height() const { return _source->Height; }

bool MovieDecoder::AdvanceTo(double seconds) {
    Source& source = *_source;
    // Measured from the upcoming picture. A time before it never seeks, so going back leaves the
    // shown picture as it is.
    if (source.Upcoming && seconds > source.Stream.TimeOf(*source.Upcoming) + LongJump) {
        source.Stream.Seek(seconds);
        source.Upcoming = source.Stream.Next();
    }

    bool changed = false;
    // The first picture is taken even if it starts later than asked, so that there is something to
    // show. With pictures at 0, 0.04 and 0.08, a time of 0.05 shows the second and holds the third
    // as upcoming.
    while (source.Upcoming && (!source.Shown || source.Stream.TimeOf(*source.Upcoming) <= seconds)) {
        // The clone is a new reference to the same picture data, which keeps it alive when the
        // stream moves on, without copying pixels.
        source.Shown.reset(av_frame_clone(source.Upcoming));
        if (!source.Shown) throw std::bad_alloc();
        source.Upcoming = source.Stream.Next();
        changed = true;
    }
    return changed;
}

Image MovieDecoder::Picture() {
    Source& source = *_source;
    const AVFrame& shown = *source.Shown;
    // The call reuses the old converter if size and format still match, and otherwise frees it and
    // makes another. Ownership is therefore released to it and taken back with the result.
    source.Converter.reset(sws_getCachedContext(source.Converter.release(), shown.width, shown.height,
                                                static_cast<AVPixelFormat>(shown.format), Width(), Height(),
                                                AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!source.Converter) throw std::runtime_error("Its pixel format is not known");
    const int* coefficients = sws_getCoefficients(shown.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
    // Contrast and saturation are in 16.16 fixed point, where this is 1.
    constexpr int unchanged = 1 << 16;
    sws_setColorspaceDetails(source.Converter.get(), coefficients, shown.color_range == AVCOL_RANGE_JPEG, coefficients,
                             1, 0, unchanged, unchanged);

    // The converter may write past the end of a row, so it gets a padded frame of its own.
    AVFrame& converted = *source.Converted;
    // The target frame starts without buffers; the first call allocates them at the output size.
    CheckMedia(sws_scale_frame(source.Converter.get(), &converted, &shown));
    Image picture(Width(), Height());
    const int rowBytes = 4 * Width();
    for (int y = 0; y < Height(); ++y) {
        const std::ptrdiff_t row = y;
        // Rows are copied one at a time because a line of the frame may be longer than its pixels,
        // while the image is tightly packed. The wide row index keeps the offsets from overflowing
        // an int.
        std::copy_n(converted.data[0] + row * converted.linesize[0], rowBytes, picture.Pixels.begin() + row * rowBytes);
    }
    return picture;
}

}  // namespace Engine
