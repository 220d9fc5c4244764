#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class Camera;

/// The enabled renderers, in no order.
class RendererList {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    void UpdateVisibility();
    /// Those that the camera shows, in the order of drawing.
    std::vector<Renderer*> SortedFor(const Camera& camera) const;

private:
    struct Entry {
        Renderer* Item;
        std::uint64_t Serial;  ///< Settles ties, so that overlapping equals never trade places between frames.
    };

    std::vector<Entry> _entries;
    std::uint64_t _nextSerial = 0;
    std::vector<Ref<Renderer>> _disabledInView;
};

}  // namespace Engine
