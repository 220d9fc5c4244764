#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Image.h"

namespace Engine {

/// Reads the pictures of a movie file. Every member throws std::runtime_error on a damaged file.
class MovieDecoder {
public:
    /// Throws for a file whose pictures stop well short of the length that it claims.
    static void CheckComplete(const std::filesystem::path& file);

    explicit MovieDecoder(const std::filesystem::path& file);
    ~MovieDecoder();

    double Length() const;
    bool HasSound() const;
    int Width() const;
    int Height() const;

    /// Moves ahead to the picture that shows at this time, and tells whether that is a new one.
    bool AdvanceTo(double seconds);
    /// The picture that AdvanceTo last arrived at.
    Image Picture();

private:
    struct Source;

    std::unique_ptr<Source> _source;
};

}  // namespace Engine
