#pragma once

#include <span>
#include <vector>

#include "engine/render/gpu/GpuVertex.h"

namespace Engine {

class Shader;
class Texture;
class TexturePage;

/// What triangles must have in common to be drawn in one call.
struct BatchKey {
    TexturePage* Page = nullptr;
    /// Both only for a material with a shader of its own, which is told where its picture lies. The material's
    /// floats come with the vertices, so that its copies still share a call.
    const Shader* Program = nullptr;
    const Texture* Picture = nullptr;
    /// Hides all behind it, so that blending can be spared.
    bool Opaque = false;

    bool operator==(const BatchKey&) const = default;
};

/// Gathers one camera's triangles into as few draw calls as give the same picture: triangles join an earlier batch
/// whenever nothing drawn since then overlaps them.
class BatchList {
public:
    void Add(const BatchKey& key, std::span<const GpuVertex> vertices);
    /// Draws the batches into the bound surface, which shows `view`, and forgets them.
    void Draw(const Rect& view);

private:
    struct Batch {
        BatchKey Key;
        std::vector<GpuVertex> Vertices;
        std::vector<Rect> Areas;
    };

    Batch& BatchFor(const BatchKey& key, const Rect& area);

    std::vector<Batch> _batches;  ///< Those past `_count` are kept for their memory.
    std::size_t _count = 0;
};

}  // namespace Engine
