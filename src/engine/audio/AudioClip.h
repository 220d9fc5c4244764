#pragma once

#include <filesystem>
#include <optional>

#include "engine/content/Assets.h"

namespace Engine {

/// A sound or a piece of music. The file is not opened before it is needed; one that turns out damaged logs one error
/// and is from then on a clip of no length.
class AudioClip : public Asset {
public:
    static constexpr const char* Extension = ".ogg";

    /// Seconds.
    float Length() const;

    /// A long clip is streamed, in stereo. A short one is decoded once, in mono, and can be heard from one side.
    virtual bool IsStreamed() const;

    const std::filesystem::path& File() const { return _file; }
    void MarkDamaged(const char* reason) const;

protected:
    void Load() override;

    std::filesystem::path _file;
    mutable std::optional<float> _length;
};

}  // namespace Engine
