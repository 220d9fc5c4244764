/*
 * Animates a line's thickness by writing each tweened number to both of its ends.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/render/LineRenderer.h"
#include "engine/widgets/tweeners/Tweener.h"

namespace Korvane {

/// Tweens the width of the line on its object.
class TweenLineRendererWidth : public ValueTweener<float> {
public:
    static Ref<TweenLineRendererWidth> Begin(LineRenderer& line, float duration, float width) {
        const auto tweener = Prepare<TweenLineRendererWidth>(line.Object(), duration);
        tweener->LaunchTo(width);
        return tweener;
    }

    TweenLineRendererWidth() { From = To = 1; }

    // One end can stand for both, since SetValue keeps them equal. A line that tapered before
    // loses its taper at the first write.
    float Value() const override { return Line().StartWidth; }
    void SetValue(float width) override { Line().StartWidth = Line().EndWidth = width; }

private:
    LineRenderer& Line() const { return *Object().Get<LineRenderer>(); }
};

}  // namespace Korvane
