#pragma once

#include <deque>

#include "engine/render/RibbonRenderer.h"

namespace Engine {

/// A band along the way its object has come. Its start is at the object; it narrows to nothing unless told otherwise.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    TrailRenderer() { EndWidth = 0; }

    /// Seconds of scaled time for which a point stays.
    float Duration = 0.5f;
    float MinPointDistance = 0.25f;
    /// Units a second at which the laid trail moves: a hovering ship's exhaust still streams behind it.
    Vec2 Drift{0, 0};

    /// Forgets the way so far, as after a jump.
    void Clear() { _marks.clear(); }
    std::vector<Vec2> WorldPath() const override;

private:
    struct Mark {
        Vec2 Position;
        float Age;
    };

    void OnDisable() override;
    void OnAfterFrame() override;
    Vec2 Head() const;

    std::deque<Mark> _marks;  ///< Newest first.
};

}  // namespace Engine
