#pragma once

#include <vector>

#include "engine/render/RibbonRenderer.h"

namespace Engine {

/// A band through a list of points.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    std::vector<Vec2> Points;
    /// Whether the points are in the world, or in the object's own space.
    bool WorldSpace = true;

    /// Lengthens the list where it is too short.
    void SetPoint(std::size_t index, Vec2 point);

private:
    std::vector<Vec2> WorldPath() const override;
};

}  // namespace Engine
