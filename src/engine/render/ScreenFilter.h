#pragma once

namespace Engine {

class Material;
struct Surface;

/// What a ScreenEffect can do to the picture that its camera has just drawn.
class ScreenFilter {
public:
    explicit ScreenFilter(const Surface& picture) : _picture(picture) {}

    /// A spread of 1 smears a point over about a fiftieth of the screen's width, whatever its resolution.
    void Blur(float spread) const;
    /// Adds a glow around all that is brighter than `threshold` (0 to 1).
    void Bloom(float threshold, float intensity) const;
    /// Redraws the picture with the material's shader and colour.
    void DrawThrough(const Material& material) const;

private:
    const Surface& _picture;
};

}  // namespace Engine
