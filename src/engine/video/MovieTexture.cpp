/*
 * Decodes a movie's picture on demand, opening the decoder at the first use and replacing the
 * texture's pixels only when AdvanceTo reports a new picture.
 */
#include "engine/video/MovieTexture.h"

namespace Engine {

MovieTexture::MovieTexture(Ref<VideoClip> clip) : _clip(clip) {
    _width = clip->Width();
    _height = clip->Height();
}

const Texture& MovieTexture::Decoded() const {
    if (_clip->Length() == 0) return _picture;
    try {
        if (!_decoder) _decoder.emplace(_clip->File());
        if (_decoder->AdvanceTo(_seconds)) _picture.SetPixels(_decoder->Picture());
    } catch (const std::runtime_error& error) {
        // Sets the clip's length to 0, so later calls return early with the last good picture.
        _clip->MarkDamaged(error.what());
    }
    return _picture;
}

}  // namespace Engine
