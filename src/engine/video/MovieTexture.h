#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/video/MovieDecoder.h"
#include "engine/video/VideoClip.h"

namespace Engine {

/// A movie's picture at one moment, decoded when somebody draws or reads it.
class MovieTexture : public Texture {
public:
    explicit MovieTexture(Ref<VideoClip> clip);

    /// A movie only runs forward.
    void MoveTo(float seconds) { _seconds = seconds; }

    Image ReadPixels() const override { return Decoded().ReadPixels(); }
    TexturePage& Upload() const override { return Decoded().Upload(); }

private:
    const Texture& Decoded() const;

    Ref<VideoClip> _clip;
    float _seconds = 0;
    mutable std::optional<MovieDecoder> _decoder;
    mutable Texture _picture{Image()};
};

}  // namespace Engine
